/*
 * Ties the poker, bingo, slot and raid events to their master tables. The poker part finds
 * character hands among the drawn cards and the coins they pay, bingo and slot pick the row for a
 * card number or extension count, and the raid part derives a boss's hit points. Row selection for
 * bingo and slot depends on table order, as the last match wins.
 */
#include "game/masters/cards/card_master.h"
#include "game/masters/events/bingo_masters.h"
#include "game/masters/events/poker_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/events/slot_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/logic/event_bingo.h"
#include "shared/logic/event_poker.h"
#include "shared/logic/event_slot.h"
#include "shared/services/event_raid_service.h"

namespace Shared {

using namespace Game;

Ref<TrumpMaster> EventTrump::Master() const { return TrumpMaster::Get({Suit, Number}); }

// The trump's ImageId is the id of a card, whose character is the one that counts.
int EventTrump::CharacterId() const { return CardMaster::Get(Master()->ImageId)->Character()->CharacterId(); }

Array<Ref<PokerCharacterHandMaster>> EventPoker::CalculateCharacterHands(const Array<Ref<EventTrump>>& cards) {
  const Array<int> characters = cards.Select([](const Ref<EventTrump>& card) { return card->CharacterId(); });
  const auto hands = PokerCharacterHandMaster::Where([&](const Ref<PokerCharacterHandMaster>& hand) {
    return hand->CharacterIds.All([&](int id) { return characters.Contains(id); });
  });
  // With one card more than FixedCardNum, all the completed hands are returned.
  if (cards.Count() == FixedCardNum + 1) return hands;

  const int newest = characters.Last();
  // Otherwise just hands that the last card completes count. If its character was already among
  // the earlier cards, it completes nothing. For characters 1, 2, 3 the hand {1, 3} is returned,
  // but {1, 2} is not.
  if (characters.IndexOf(newest) < characters.Count() - 1) return {};
  return hands.Where([&](const Ref<PokerCharacterHandMaster>& hand) { return hand->CharacterIds.Contains(newest); });
}

int EventPoker::CoinsWon(PokerHandCategory hand, int bet) {
  const auto row = PokerCoinMultiplierMaster::GetOrDefault(hand);
  // Worked in single precision, as the result screen shows it.
  return row ? static_cast<int>(row->Multiplier * static_cast<float>(bet)) : 0;
}

Ref<BingoCardMaster> EventBingo::GetBingoCardMaster(int cardNumber, BingoCardType cardType) {
  // Rows of a type must be in rising MinCardNumber: with 1, 5 and 10, card 7 takes the row of 5.
  return BingoCardMaster::GetList().Last([&](const Ref<BingoCardMaster>& card) {
    return card->CardType == cardType && card->MinCardNumber <= cardNumber;
  });
}

bool EventBingo::ExistBingoCard(BingoCardType type) {
  return BingoCardMaster::Any([&](const Ref<BingoCardMaster>& card) { return card->CardType == type; });
}

Ref<SlotBonusTimeMaster> EventSlot::GetSlotBonusTimeMaster(int eventId, int extendCount) {
  // Takes the last row that extendCount has reached, so an event's rows must rise by ExtendCount.
  return SlotBonusTimeMaster::LastOrDefault([&](const Ref<SlotBonusTimeMaster>& row) {
    return row->EventPrimaryKey == eventId && row->ExtendCount <= extendCount;
  });
}

Ref<RaidBossMaster> RaidBossInfo::Master() const { return RaidBossMaster::GetOrDefault(BossId); }

std::string RaidBossInfo::Name() const {
  return RaidBossMaster::Get(BossId)->Name + " " + GameText::RaidBossNoIs.Format(Number);
}

std::int64_t RaidBossInfo::CurrentHp() const {
  const auto boss = RaidBossMaster::Get(BossId);
  // In the increasing mode the stored Hp is subtracted from the boss's: 300 of 1000 gives 700.
  // Otherwise it is used as it is.
  return boss->IsIncreaseHpMode() ? boss->Hp - Hp : Hp;
}

// Undoes the damage to get the value before the hit. With 700 now and 50 damage, that is 650 in
// the increasing mode and 750 otherwise.
std::int64_t RaidBossInfo::CalcStartHp(std::int64_t damage) const {
  return RaidBossMaster::Get(BossId)->IsIncreaseHpMode() ? CurrentHp() - damage : CurrentHp() + damage;
}

}  // namespace Shared
