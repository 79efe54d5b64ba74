#include <limits>

#include "engine/serialization/json.h"
#include "game/app/player_updates.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/items/stock_master.h"
#include "game/shop/exchange/exchange_item_model.h"
#include "game/shop/exchange/exchange_shop_helper.h"
#include "game/shop/exchange/exchange_shop_top_presenter.h"
#include "shared/services/user_response.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

/// A player with 100 shells (9902) and 7 coins (9901), who owns card 1 with one stack.
class ExchangeRules : public MasterTest {
 protected:
  ExchangeRules() {
    FillCards();
    Fill<StockViewCategoryMaster>("Id Name", R"([0, "非表示"], [1, "通貨"])");
    Fill<StockMaster>("Id Name Category ViewCategory",
                      R"([9901, "コイン", "Other", 1], [9902, "シェル", "Other", 1], [1001, "箱", "Random", 0])");
    Fill<NextConsumeStockMaster>("Stock NextStocks", "");
    Fill<ExchangeMaster>("Id Name IsSecret", R"([1, "交換所", false], [2, "ひみつ", true])");
    // Item columns: the reward, the limit, the first cost and what must be sold out first.
    Fill<ExchangeItemMaster>(
        "Id Exchange RewardCategory RewardId RewardAmount ExchangeCount RequiredStockId1 RequiredAmount1 "
        "RequiredStockId2 RequiredAmount2 PrerequisiteItems",
        R"([1, 1, "Stock", 9901, 100, 0, 9902, 30, 0, 0, []],
           [2, 1, "Stock", 9901, 100, 5, 9902, 1, 0, 0, []],
           [3, 1, "Card", 1, 1, 10, 9902, 1, 0, 0, []],
           [4, 1, "Card", 2, 1, 10, 9902, 1, 0, 0, []],
           [5, 1, "Stock", 9901, 1, 0, 9902, 30, 9901, 2, []],
           [6, 1, "Stock", 1001, 1, 0, 9902, 10, 0, 0, [2]],
           [7, 1, "Stock", 9901, 1, 0, 9902, 10, 0, 0, [99]],
           [8, 1, "Stock", 9901, 1, 0, 9902, 500, 0, 0, []],
           [21, 2, "Stock", 9901, 1, 1, 9902, 1, 0, 0, []],
           [22, 2, "Stock", 9901, 1, 1, 9902, 1, 0, 0, []])");
    Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(
        R"({"Inventory": {"Stocks": {"9901": 7, "9902": 100}, "Cards": {"1": {"Id": 1, "StackCount": 1}}}})"));
  }
  ~ExchangeRules() override { Player::SetData(nullptr); }

  static Ref<ExchangeItemModel> Model(int itemId, int exchanged = 0) {
    return New<ExchangeItemModel>(ExchangeItemMaster::Get(itemId), exchanged);
  }
  static Array<int> Listed(int shopId, const Map<int, int>& counts) {
    return ExchangeShopTopPresenter::CreateItemsList(*ExchangeMaster::Get(shopId), counts)
        .Select([](const auto& model) { return model->Master->Id; });
  }
};

TEST_F(ExchangeRules, WhatIsLeftAndWhatTheCostsAllow) {
  constexpr int unlimited = std::numeric_limits<int>::max();
  const struct {
    int ItemId, Exchanged, Remaining, Bound;
    bool CanExchange;
  } cases[] = {
      {1, 0, unlimited, 3, true},  // No limit: 100 shells at 30 each.
      {2, 4, 1, 1, true},
      {2, 5, 0, 0, false},  // The limit is spent.
      {3, 0, 1, 1, true},   // Card 1 stacks twice and holds one stack already.
      {4, 0, 1, 1, true},   // Card 2 is not owned: itself, and no stacks.
      {5, 0, unlimited, 3, true},  // Two costs: 3 by the shells, 3 by the coins.
      {8, 0, unlimited, 0, false},  // More shells than the player has.
  };
  for (const auto& test : cases) {
    const auto model = Model(test.ItemId, test.Exchanged);
    EXPECT_EQ(model->RemainingCount(), test.Remaining) << test.ItemId;
    EXPECT_EQ(model->MaxExchangeableCount(), test.Bound) << test.ItemId;
    EXPECT_EQ(model->CanExchange(), test.CanExchange) << test.ItemId;
  }
  EXPECT_EQ(ExchangeItemModel::GetCategory(*ExchangeItemMaster::Get(1)), "通貨");
  EXPECT_EQ(ExchangeItemModel::GetCategory(*ExchangeItemMaster::Get(6)), "その他");  // A stock kept off the list.
  EXPECT_EQ(ExchangeItemModel::GetCategory(*ExchangeItemMaster::Get(3)), "メンバー");
}

TEST_F(ExchangeRules, AnOfferWaitsForThoseBeforeItAndSoldOutOnesGoLast) {
  // 6 waits for 2; 7 names an offer that is not listed, so it waits for nothing.
  EXPECT_EQ(Listed(1, {}), (Array<int>{1, 2, 3, 4, 5, 7, 8}));
  EXPECT_EQ(Listed(1, {{2, 5}}), (Array<int>{1, 3, 4, 5, 6, 7, 8, 2}));
  // A secret shop shows only what is left, in an order of its own.
  EXPECT_EQ(Listed(2, {{21, 1}}), (Array<int>{22}));
  EXPECT_EQ(Listed(2, {}).OrderBy([](int id) { return id; }), (Array<int>{21, 22}));
}

TEST_F(ExchangeRules, ARandomStockListsWhatTheExchangeBrought) {
  // Three boxes at 10 shells each: the shells drop by 30, coins rise by 500, and the box itself is not kept.
  const auto answer = JsonSerializer::Deserialize<Ref<Inventory>>(R"({"Stocks": {"9902": 70, "9901": 507}})");
  const auto rewards = ExchangeShopHelper::RandomStockRewards(*ExchangeItemMaster::Get(6), *answer, 3);
  ASSERT_EQ(rewards.Count(), 1);
  EXPECT_EQ(rewards[0]->Id, 9901);
  EXPECT_EQ(rewards[0]->Num, 500);
}

}  // namespace
}  // namespace Game
