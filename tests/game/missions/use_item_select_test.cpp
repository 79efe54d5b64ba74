#include "engine/serialization/json.h"
#include "game/app/player_updates.h"
#include "game/masters/items/stock_master.h"
#include "game/missions/popups/use_item_select_popup.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

TEST_F(MasterTest, TheItemUsePopupOffersTheOwnedStocksOfItsCategoryAndSkipsOnesTheTablesLack) {
  Fill<StockMaster>("Id Category", R"([1, "Diamond"], [201, "Exp"], [202, "Exp"], [203, "Exp"])");
  const auto record = JsonSerializer::Deserialize<Ref<UserResponse>>(
      R"({"Inventory": {"Stocks": {"1": 100, "201": 3, "202": 1, "999": 5}}})");
  Player::SetData(record);
  // 203 is not owned and 999 is a stock that the tables no longer know: neither stops the rest from showing.
  EXPECT_EQ(UseItemSelectPopUp::OwnedStocks(StockCategory::Exp), (Array<std::pair<int, int>>{{201, 3}, {202, 1}}));
  EXPECT_TRUE(UseItemSelectPopUp::OwnedStocks(StockCategory::GachaTicket).IsEmpty());
  Player::SetData(nullptr);
}

}  // namespace
}  // namespace Game
