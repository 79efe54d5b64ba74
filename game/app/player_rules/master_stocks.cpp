/*
 * Answers stock, exchange and slot questions of master rows from what the player holds. Stock
 * tests compare the wallet with the price of one use, and the slot calculations first count the
 * player's bonus cards and then pass that count to the row's own arithmetic.
 */
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/player_wallet.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_stock_rules.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/events/slot_masters.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/items/stock_master.h"
#include "shared/objects/reward.h"

namespace Game {

namespace {

SlotSpecificBonusMaster::Owned OwnedBonusCards(const Ref<SlotSpecificBonusMaster>& bonus) {
  // An event may have no bonus row; an empty count then lets the callers go on without a case of
  // their own.
  return bonus ? bonus->CountOwned(Player::Cards().All()) : SlotSpecificBonusMaster::Owned();
}

}  // namespace

int StockMaster::GetStockNumOnConsume() const {
  // Each id is asked for by itself, because the sum below adds the further stocks that this OS may
  // consume next.
  const auto held = [](int id) { return Player::Wallet().GetStockNum(id, /*sumOSDiamond=*/false); };
  return held(Id) + GetNextConsumeIds(Id, Player::GetOS()).Sum(held);
}

Ref<Reward> ExchangeItemMaster::ToReward() const {
  // What a card is worth depends on whether the player already has it, so the record decides and
  // RewardAmount is not used.
  if (RewardCategory == Shared::RewardCategory::Card) return Player::Cards().GetCardReward(RewardId);
  return Reward::Create(RewardCategory, RewardId, RewardAmount);
}

bool EventMaster::HasResource() const { return Player::Wallet().GetStockNum(StockId) >= StockAmountPerUse; }

bool LiveStartStockInfo::HasResource() const { return Player::Wallet().GetStockNum(StockMaster->Id) >= UseAmount; }

int RaidSpecialBossMaster::ChallengeCount() const {
  const int cost = Event()->StockAmountPerUse;
  // Whole challenges count: 250 held at 100 each gives 2. A cost of 0 gives 0 and avoids the
  // division.
  return cost != 0 ? RequiredStock()->GetStockNumOnConsume() / cost : 0;
}

int SlotBonusTimeMaster::GetEventPointRate(const Ref<SlotBonusTimeMaster>& step,
                                           const Ref<SlotSpecificBonusMaster>& bonus, bool isRaw) {
  const int rawRate = step->GetRawPointRate(OwnedBonusCards(bonus));
  // The raw rate is for further calculation, the percentage for callers that leave isRaw off.
  return isRaw ? rawRate : ConvertEventPointRawRateToPercentageRate(rawRate);
}

SlotExtension SlotBonusTimeMaster::GetExtendDate(const Ref<EventMaster>& event, int extendCount, int baseExtendCount) {
  return GetExtendDate(event, extendCount, baseExtendCount,
                       OwnedBonusCards(SlotSpecificBonusMaster::GetOrDefault(event->Id)));
}

}  // namespace Game
