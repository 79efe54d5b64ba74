#include <fmt/format.h>

#include "content/generator/catalog.h"
#include "game/masters/items/stock_master.h"

namespace Content {
namespace {

// Every stock is drawn by its icon, framed and frameless, wherever it is counted, granted or spent; a store's paid
// diamonds share the icon of the paid diamonds good everywhere.
CONTENT_MAKER(StockIcons, Stage::Assets) {
  for (const Json& row : catalog.Rows("StockMaster")) {
    int icon = row["Id"].get<int>();
    if (Game::StockMaster::PaidDiamondIds.Contains(icon)) icon = Game::StockMaster::MasterPaidDiamondId;
    const std::string wantedBy = fmt::format("StockMaster {}", row["Id"].get<int>());
    catalog.Require(fmt::format("ondemand/stock_icon/stock_icon_{:05}.png", icon), wantedBy);
    catalog.Require(fmt::format("ondemand/stock_icon_frameless/stock_icon_{:05}_frameless.png", icon), wantedBy);
  }
}

}  // namespace
}  // namespace Content
