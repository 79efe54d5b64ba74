/*
 * Fills the stock tables and a player's inventory, then checks which items and categories the
 * stock list shows and in what order.
 */
#include "engine/serialization/json.h"
#include "game/app/player_updates.h"
#include "game/friends/stock_list/stock_list_presenter.h"
#include "game/masters/items/stock_master.h"
#include "shared/services/user_response.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class StockListTest : public MasterTest {
 protected:
  ~StockListTest() override { Player::SetData(nullptr); }
};

TEST_F(StockListTest, ItemsInTheirTermAreListedByCategoryThenIdAndUnknownOnesAreLeftOut) {
  // Category 0 is not listed, and 3 stays ahead of 1, as filled.
  Fill<StockViewCategoryMaster>("Id Name", R"([0, "非表示"], [3, "育成"], [1, "通貨"])");
  // 50 ended in 2029 and 60 starts in February 2030, so the expected list holds while the game's
  // clock lies between the two.
  Fill<StockMaster>("Id Category ViewCategory StartDate EndDate",
                    R"([30, "Exp", 3], [12, "Exp", 3], [40, "Fragment", 3], [50, "Exp", 3, "2029-01-01", "2029-12-31"],
                       [60, "Exp", 3, "2030-02-01"])");
  Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(
      R"({"Profile": {}, "Inventory": {"Stocks": {"30": 1, "12": 2, "40": 3, "50": 4, "60": 5, "999": 6}}})"));
  // 40 leads despite its higher id because its category comes first; the id decides between 12 and
  // 30, both Exp.
  EXPECT_EQ(Ids(StockListPresenter::Stocks()), (Array<int>{40, 12, 30}));
  EXPECT_EQ(Ids(StockListPresenter::Categories()), (Array<int>{3, 1}));
}

}  // namespace
}  // namespace Game
