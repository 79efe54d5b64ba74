/*
 * Works out what the player can still do with one exchange offer: which tab it belongs to, how
 * many are left, whether the costs are met and which card is needed first. The answers are
 * computed on each call from the master data, the player's cards and stocks, and `ExchangedCount`;
 * only `Category` is settled at construction. `CanExchange` and `MaxExchangeableCount` both build
 * on `RemainingCount`.
 */
#include "game/shop/exchange/exchange_item_model.h"

#include <limits>

#include "game/app/player_cards.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/cloth_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/profile/honor_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"

namespace Game {

namespace {

// Gives 0 for a reward that asks for no card, for other categories and for a reward whose master
// is not found.
int ConditionCardId(const ExchangeItemMaster& master) {
  const int id = master.RewardId;
  switch (master.RewardCategory) {
    case RewardCategory::ClubItem: {
      const auto item = ClubItemMaster::GetOrDefault(id);
      return item ? item->ConditionCardId : 0;
    }
    case RewardCategory::Honor: {
      const auto honor = HonorMaster::GetOrDefault(id);
      return honor ? honor->ConditionCardId : 0;
    }
    case RewardCategory::Cloth: {
      const auto cloth = ClothMaster::GetOrDefault(id);
      return cloth ? cloth->SourceCardId : 0;
    }
    case RewardCategory::BirthdayFlower: {
      const auto flower = MapBirthdayFlowerMaster::GetOrDefault(id);
      return flower ? flower->RequiredCardId : 0;
    }
    default: return 0;
  }
}

}  // namespace

// `Category` reads the member `Master`, not the parameter, which has been moved from by then. This
// needs `Master` to be declared before `Category`, since members are initialised in the order of
// declaration.
ExchangeItemModel::ExchangeItemModel(Ref<ExchangeItemMaster> master, int exchangedCount)
    : Master(std::move(master)), Category(GetCategory(*Master)), ExchangedCount(exchangedCount) {}

std::string ExchangeItemModel::GetCategory(const ExchangeItemMaster& master) {
  switch (master.RewardCategory) {
    case RewardCategory::Stock: {
      // A stock kept out of the item list is filed under the others.
      const auto stock = StockMaster::GetOrDefault(master.RewardId);
      const bool isListed = stock && stock->ViewCategoryPrimaryKey != 0;
      // Both branches must be strings for the conditional to have one type.
      return isListed ? std::string(stock->ViewCategory()->Name) : GameText::Others.ToString();
    }
    case RewardCategory::Card: return GameText::Members;
    case RewardCategory::ClubItem: return GameText::ClubItems;
    case RewardCategory::Music: return GameText::Music;
    case RewardCategory::Stamp: return GameText::Stamps;
    case RewardCategory::Movie: return "MV";
    case RewardCategory::Cloth: return GameText::Cloth;
    case RewardCategory::BirthdayFlower: return GameText::BirthdayFlower;
    default: return GameText::Others;
  }
}

int ExchangeItemModel::RemainingCount() const {
  // An `ExchangeCount` of 0 means no limit. The largest int stands for that, so the later minimums
  // need no special case.
  const int limit = Master->ExchangeCount == 0 ? std::numeric_limits<int>::max() : Master->ExchangeCount - ExchangedCount;
  if (Master->RewardCategory != RewardCategory::Card) return limit;
  const auto card = CardMaster::GetOrDefault(Master->RewardId);
  if (!card) return limit;
  const auto owned = Player::Cards().Find(card->Id);
  // Without the card there is room for one more than the stack, as the first copy is the card
  // itself. With a maximum of 4 that makes 5; owned with a stack of 1 and 1 duplicate, it makes 4
  // - 2 = 2. If 7 were left in the period, the answer would be 2.
  const int room = owned ? card->MaxStackCount() - (owned->StackCount + owned->DuplicateCardCount())
                         : card->MaxStackCount() + 1;
  return std::min(limit, room);
}

bool ExchangeItemModel::CanExchange() const {
  // An offer without costs passes the second test. The stocks are not looked up when nothing is
  // left.
  return RemainingCount() > 0 && Master->GetRequiredStocks().All([](const RequiredStock& cost) {
    return StockMaster::Get(cost.StockId)->GetStockNumOnConsume() >= cost.Amount;
  });
}

Ref<CardMaster> ExchangeItemModel::GetConditionCard() const {
  const int id = ConditionCardId(*Master);
  // Null means that nothing stands in the way: no card is asked for, or it is already owned. An id
  // unknown to `CardMaster` gives null as well.
  if (id == 0 || Player::Cards().All().ContainsKey(id)) return nullptr;
  return CardMaster::GetOrDefault(id);
}

int ExchangeItemModel::MaxExchangeableCount() const {
  // An offer that costs nothing is bounded by what is left alone.
  int bound = RemainingCount();
  for (const auto& cost : Master->GetRequiredStocks()) {
    // Integer division counts whole exchanges only, and the scarcest stock decides: 250 held at
    // 100 each allow 2, even if 7 are left. `Amount` must not be 0.
    bound = std::min(bound, StockMaster::Get(cost.StockId)->GetStockNumOnConsume() / cost.Amount);
  }
  return bound;
}

}  // namespace Game
