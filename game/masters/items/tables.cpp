/*
 * Defines the master tables for stocks, exchanges, limits, ranks, campaigns and stamina, naming
 * after a row type the references its rows hold.
 */
#include "game/masters/items/campaign_master.h"
#include "game/masters/items/charge_limit_master.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/items/mileage_master.h"
#include "game/masters/items/stamina_master.h"
#include "game/masters/items/stock_master.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(StockViewCategoryMaster);
DEFINE_MASTER(StockMaster, &Row::ViewCategory);
// Both stock ids are plain numbers here, so no reference is named.
DEFINE_MASTER(RandomStockMaster);
DEFINE_MASTER(NextConsumeStockMaster, &Row::Stock, &Row::NextStocks);
DEFINE_MASTER(ExchangeMaster);
// `ExchangeMaster::GetItems` follows this reference to match items to their shop.
DEFINE_MASTER(ExchangeItemMaster, &Row::Exchange);
DEFINE_MASTER(ChargeLimitMaster);
DEFINE_MASTER(MileageMaster);
DEFINE_MASTER(CampaignMaster);
DEFINE_MASTER(CampaignButtonMaster);
DEFINE_MASTER(StaminaMaster);
DEFINE_MASTER(VoltageRecoverMaster);

}  // namespace Game
