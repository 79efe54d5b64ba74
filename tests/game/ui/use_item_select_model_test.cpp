/*
 * Checks which stocks the selection model recommends for reaching a target and how it follows
 * counts set by hand. Both tests build it over owned (id, count) pairs and the values given in the
 * fixture, change counts, then run a frame before reading results, because the model recalculates
 * with the frames.
 */
#include "game/ui/stock/use_item_select_model.h"

#include "game/masters/items/stock_master.h"
#include "tests/support/frames.h"
#include "tests/support/masters.h"

namespace Game {

namespace {

class UseItemSelection : public MasterTest {
 protected:
  UseItemSelection() { Fill<StockMaster>("Id Exp", "[1, 100], [2, 50], [3, 10], [4, 30], [5, 1000000]"); }

  static Array<int> Chosen(const UseItemSelectModel& model) {
    return model.ItemModels().Select([](const auto& item) { return item->UsingNum; });
  }
};

TEST_F(UseItemSelection, RecommendsSmallItemsFirstAndNoMoreThanNeeded) {
  // `Current` stops at `Target` even when the items give more: two of 100 read 150 in the second
  // row. In the first row 2 x 50 + 2 x 10 meets 120 exactly, so no 100 is spent.
  const struct {
    int Initial, Target;
    Array<std::pair<int, int>> Owned;
    Array<int> Chosen;
    int Current;
  } cases[] = {
      {0, 120, {{1, 3}, {2, 3}, {3, 3}}, {0, 2, 2}, 120}, {0, 150, {{1, 2}, {4, 1}}, {2, 0}, 150},
      {200, 150, {{1, 2}, {4, 1}}, {0, 0}, 150},          {5, 900, {{1, 2}, {4, 1}}, {2, 1}, 235},
      {0, 2'500'000, {{5, 9999}}, {3}, 2'500'000},  // More than 32 bits are owned.
  };
  for (const auto& each : cases) {
    const auto model = New<StandardUseItemSelectModel>(each.Initial, each.Target, each.Owned);
    model->SetRecommendedSelections();
    RunFrames(1);
    EXPECT_EQ(Chosen(*model), each.Chosen) << each.Target;
    EXPECT_EQ(model->CurrentValue(), each.Current) << each.Target;
  }
}

TEST_F(UseItemSelection, FollowsTheChoiceOnceAFrameUntilItIsDropped) {
  auto model = New<StandardUseItemSelectModel>(0, 125, Array<std::pair<int, int>>{{2, 9}, {3, 9}, {3, 1}});
  const auto items = model->ItemModels();
  int recalculations = 0;
  const auto listening = model->OnRecalculated().Skip(1).Subscribe([&] { ++recalculations; });

  items[0]->UsingNum = items[1]->UsingNum = items[2]->UsingNum = 1;
  RunFrames(3);
  EXPECT_EQ(recalculations, 1);
  // With 70 of 125 used, 55 remain: one more 50 or five more 10s fit, and the third entry stops at
  // the 1 owned.
  EXPECT_EQ(items.Select([](const auto& item) { return item->MaxUsableNum(); }), (Array{2, 6, 1}));
  EXPECT_EQ(model->GetUsedStocks().GetValueOrDefault(3), 2);

  model->Reset(40);
  RunFrames(1);
  EXPECT_EQ(model->CurrentValue(), 40);
  EXPECT_TRUE(model->GetUsedStocks().IsEmpty());

  model = nullptr;
  // With the model gone nothing lowers this count, though 9 x 50 is far above the target.
  items[0]->UsingNum = 9;
  RunFrames(1);
  EXPECT_EQ(items[0]->UsingNum, 9);
}

}  // namespace

}  // namespace Game
