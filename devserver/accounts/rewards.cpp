/*
 * Turns rewards and costs into changes of the user record. Grant picks the path by category, and
 * the helpers behind it write the account's inventory first and then the new total or item into
 * Changes. Stocks that exceed their limit go on to the present box, random stocks are opened on
 * the spot, and surplus cards turn into stocks, so one reward can pass through several of these
 * functions. SpendStock is the way back, and it shares SetStock with the granting side.
 */
#include "devserver/accounts/rewards.h"

#include "devserver/accounts/mileage.h"
#include "devserver/frame/handlers.h"
#include "devserver/home/present_box.h"
#include "engine/core/random.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/cloth_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/live/live_se_master.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/missions/achievement_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/profile/honor_master.h"
#include "game/masters/profile/stamp_master.h"
#include "game/masters/story/episode_master.h"
#include "shared/logic/weight_random_table.h"

namespace DevServer {
namespace {

// Records that one reward was turned into others, so that an answer can show both sides.
void NoteConversion(const Account& account, const Ref<Reward>& before, const Array<Ref<Reward>>& after) {
  account.Changes()->ConvertedRewards.Add({before, after});
}

// The member pointer picks the same map in the inventory and in the changes. The changes get the
// total, not the step: with 2 held and 3 added, both maps say 5.
void AddTo(const Account& account, Map<int, int> Inventory::* amounts, int id, int amount) {
  const int total = ((*account.User()->Inventory).*amounts).GetOrAdd(id) += amount;
  ((*account.Changes()).*amounts).Set(id, total);
}

template <class Master>
void Own(const Account& account, Set<int> Inventory::* owned, int id) {
  // Get comes first, so an id without a row throws before anything is owned. Add tells whether the
  // id was new, and only then is it noted as a change.
  if (((*account.User()->Inventory).*owned).Add(Master::Get(id)->Id)) ((*account.Changes()).*owned).Add(id);
}

// Declared ahead because the two functions call each other: what a random stock yields may itself
// be a random stock.
void GrantStock(const Account& account, int id, int amount);

void OpenRandomStock(const Account& account, int id, int count) {
  const auto outcomes = RandomStockMaster::Where([id](const auto& row) { return row->OriginalStockId == id; });
  const WeightRandomTable<Ref<RandomStockMaster>> table(outcomes,
                                                        outcomes.Select([](const auto& row) { return row->Rate; }));
  // Draws are summed by stock before they are granted, so each stock is granted once. Draws of 2
  // A, 5 B and 2 A grant 4 A and 5 B, and an overflow of A makes one present instead of two.
  Map<int, int> drawn;
  for (int i = 0; i < count; ++i) {
    const Ref<RandomStockMaster> outcome = table.Get(Random::Source());
    drawn.GetOrAdd(outcome->StockId) += outcome->Amount;
  }
  for (const auto& [stockId, amount] : drawn) GrantStock(account, stockId, amount);
  // The amounts are those drawn, including what went to the present box. A random stock among them
  // has already noted its own conversion by now, as it was opened in the loop above.
  NoteConversion(account, Reward::Create(RewardCategory::Stock, id, count),
                 drawn.Entries().Select(
                     [](const auto& entry) { return Reward::Create(RewardCategory::Stock, entry.Key, entry.Value); }));
}

void GrantStock(const Account& account, int id, int amount) {
  const Ref<StockMaster> stock = StockMaster::Get(id);
  if (stock->Category == StockCategory::Random) return OpenRandomStock(account, id, amount);
  // With a limit of 100, 95 held and 10 granted, 5 fit: the stock is set to 100 and the other 5
  // are sent as a present.
  const int fitting = std::min(amount, RoomForStock(account, id));
  // This runs even when nothing fits, so the stock's total is among the changes either way.
  SetStock(account, id, account.User()->Stocks().GetValueOrDefault(id) + fitting);
  if (fitting < amount) {
    SendPresent(account, Reward::Create(RewardCategory::Stock, id, amount - fitting), "所持上限を超えたアイテムです");
  }
}

void GrantClubItem(const Account& account, int id) {
  const auto item = New<ClubItem>();
  item->Id = ClubItemMaster::Get(id)->Id;
  item->Level = 1;
  // An item already owned keeps its level, and nothing is noted as a change.
  if (account.User()->ClubItems().TryAdd(id, item)) account.Changes()->ClubItems.Set(id, item);
}

void UnlockEpisode(const Account& account, EpisodeCategory category, int id) {
  // Called only for its check: an id without a row throws before an episode is added.
  EpisodeMaster::Get({category, id});
  const auto known = account.User()->FindEpisode(category, id);
  if (!known) {
    account.User()->Episodes.Add(Episode::Create(category, id, EpisodeStatus::Unlocked));
  } else if (known->Status == EpisodeStatus::Locked) {
    // Only a locked episode is moved. One with any other status keeps it, so a repeated reward
    // cannot set its progress back.
    known->Status = EpisodeStatus::Unlocked;
  }
}

}  // namespace

DEFINE_RECORD(EventRewards);

void Grant(const Account& account, RewardCategory category, int id, int amount, EpisodeCategory episodeCategory) {
  Require(amount >= 0, ApiStatusCode::DataError);
  // An amount of zero ends here, before the id is looked up.
  if (amount == 0) return;
  switch (category) {
    case RewardCategory::Stock: return GrantStock(account, id, amount);
    case RewardCategory::Card:
      // Copies are granted one at a time because each may end differently: the first may be new,
      // the next a duplicate, and a later one a stock. Only that last case is a conversion, and
      // GrantCard returns RoyalStock only when the substitute stock exists, so its id can be read
      // below.
      for (int i = 0; i < amount; ++i) {
        if (GrantCard(account, id) != GachaCardStatus::RoyalStock) continue;
        NoteConversion(account, Reward::Create(category, id, 1),
                       {Reward::Create(RewardCategory::Stock, CardMaster::Get(id)->GetCommonCardStackStock()->Id, 1)});
      }
      return;
    // Things that can be owned only once ignore the amount, here and in the cases below that call
    // Own or UnlockEpisode.
    case RewardCategory::ClubItem: return GrantClubItem(account, id);
    case RewardCategory::Music: return Own<MusicMaster>(account, &Inventory::Musics, id);
    case RewardCategory::Stamp: return Own<StampMaster>(account, &Inventory::Stamps, id);
    case RewardCategory::Honor: return Own<HonorMaster>(account, &Inventory::Honors, id);
    case RewardCategory::Episode: return UnlockEpisode(account, episodeCategory, id);
    case RewardCategory::Movie: return Own<MusicMaster>(account, &Inventory::Movies, id);
    case RewardCategory::DuplicateCard:
      return AddTo(account, &Inventory::DuplicateCards, CardMaster::Get(id)->Id, amount);
    // Points are kept in the EventRewards record, so nothing is noted in Changes for them.
    case RewardCategory::EventPoint: account.Get<EventRewards>()->Points.GetOrAdd(id) += amount; return;
    case RewardCategory::LiveSEPack: return Own<LiveSEPackMaster>(account, &Inventory::LiveSEPacks, id);
    case RewardCategory::Cloth: return Own<ClothMaster>(account, &Inventory::Clothes, id);
    case RewardCategory::CardParameterOverwriter:
      account.Get<EventRewards>()->CardParameterOverwriters.GetOrAdd(CardMaster::Get(id)->Id) += amount;
      return;
    case RewardCategory::BirthdayFlower: return Own<MapBirthdayFlowerMaster>(account, &Inventory::BirthdayFlowers, id);
    case RewardCategory::DigRankLevel:
      // The id names a character mission, but the amount is added under the id of that mission's
      // character.
      return AddTo(account, &Inventory::BonusDigRankLevel, CharacterMissionMaster::Get(id)->CharacterId, amount);
  }
  // Every case above returns, so only a category without a case gets here.
  Refuse(ApiStatusCode::DataError);
}

void Grant(const Account& account, const Ref<Reward>& reward) {
  const EpisodeCategory named = reward->EpisodeCategory;
  // A category that is not a defined value falls back to Card. It matters only when the reward is
  // an episode.
  Grant(account, reward->Category, reward->Id, reward->Num, IsDefined(named) ? named : EpisodeCategory::Card);
}

GachaCardStatus GrantCard(const Account& account, int cardId) {
  const Ref<CardMaster> master = CardMaster::Get(cardId);
  const Ref<UserResponse> user = account.User();
  const Ref<Card> owned = user->Cards().GetValueOrDefault(cardId);
  if (!owned) {
    const Ref<Card> card = Card::CreateMinimumCard(cardId, master->Rarity()->FirstCardIllustType);
    card->AcquisitionDate = account.CurrentCall().Now();
    account.Changes()->Cards.Set(cardId, user->Cards().Add(cardId, card));
    return GachaCardStatus::NewCard;
  }
  // Duplicates still waiting count as if they were stacked. With a maximum of 4, a stack of 1 and
  // 2 duplicates, 3 is below 4 and the copy becomes the third duplicate; the copy after that finds
  // 4 and turns into the substitute stock.
  if (owned->StackCount + user->DuplicateCards().GetValueOrDefault(cardId) < master->MaxStackCount()) {
    AddTo(account, &Inventory::DuplicateCards, cardId, 1);
    return GachaCardStatus::AddDuplicate;
  }
  const Ref<StockMaster> substitute = master->GetCommonCardStackStock();
  // Without a substitute the copy yields nothing, and the status says so.
  if (!substitute) return GachaCardStatus::DuplicateNone;
  GrantStock(account, substitute->Id, 1);
  return GachaCardStatus::RoyalStock;
}

void SpendStock(const Account& account, int stockId, int amount) {
  Require(amount >= 0);
  // Each stock is emptied before the next is touched. For a cost of 50 with 30 and 40 held, the
  // first gives 30 and the second 20, which leaves 20 there. Whatever remains of the amount after
  // the last stock is the shortfall.
  for (const int id : Array<int>{stockId}.Concat(StockMaster::GetNextConsumeIds(stockId, OS::Android))) {
    const int held = account.User()->Stocks().GetValueOrDefault(id);
    const int taken = std::min(held, amount);
    if (taken > 0) SetStock(account, id, held - taken);
    // Mileage counts what was taken from this diamond stock, not the whole cost.
    if (taken > 0 && StockMaster::DiamondIds.Contains(id)) AddMileage(account, taken);
    amount -= taken;
  }
  Require(amount == 0, ApiStatusCode::StockNotEnough);
}

int RoomForStock(const Account& account, int stockId) {
  const Ref<StockMaster> stock = StockMaster::Get(stockId);
  // Random stocks are opened instead of held, so no limit applies to them.
  if (stock->Category == StockCategory::Random) return std::numeric_limits<int>::max();
  // SetStock can put a holding above its limit. Without the floor of 0 the room would be negative,
  // and GrantStock would then lower the holding.
  return std::max(stock->MaxAmount - account.User()->Stocks().GetValueOrDefault(stockId), 0);
}

// Takes the new total, not a difference, and checks no limit; callers work out what fits.
void SetStock(const Account& account, int stockId, int amount) {
  account.User()->Stocks().Set(stockId, amount);
  account.Changes()->Stocks.Set(stockId, amount);
}

// The client sees what these change at its next login.

CONTROL_COMMAND(GrantReward, "grant CATEGORY ID [AMOUNT]") {
  Grant(call.LastSignedIn(), EnumArgument<RewardCategory>(arguments[0]), ParseInt(arguments[1]),
        arguments.HasIndex(2) ? ParseInt(arguments[2]) : 1);
  return "";
}

CONTROL_COMMAND(GrantPlenty, "grant-plenty") {
  constexpr int Amount = 3000;
  const Account account = call.LastSignedIn();
  for (const auto& stock : StockMaster::GetList()) {
    // At least half of the room stays free: a room of 100 gets 50, and one of 10000 gets 3000.
    // Random stocks are left out because their room is the largest int, so 3000 of each would be
    // opened.
    if (stock->Category != StockCategory::Random)
      GrantStock(account, stock->Id, std::min(Amount, RoomForStock(account, stock->Id) / 2));
  }
  // Some of every rarity, and twice over so that they can be stacked.
  const auto cards = CardMaster::GetList();
  for (int index = 0; index < cards.Count(); index += 3) Grant(account, RewardCategory::Card, cards[index]->Id, 2);
  return "";
}

CONTROL_COMMAND(ReadOrSetStock, "stock ID [AMOUNT]") {
  const Account account = call.LastSignedIn();
  const int id = StockMaster::Get(ParseInt(arguments[0]))->Id;
  if (arguments.HasIndex(1)) SetStock(account, id, ParseInt(arguments[1]));
  return std::to_string(account.User()->Stocks().GetValueOrDefault(id));
}

}  // namespace DevServer
