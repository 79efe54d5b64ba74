/*
 * Groups the diamond stocks, decides which stocks a cost falls back on, and builds icon paths.
 * Paid diamonds are split by platform, so the fallback depends on the `OS` passed in as well as on
 * the table.
 */
#include "game/masters/items/stock_master.h"

#include "engine/core/format.h"
#include "shared/services/call_bases.h"

namespace Game {

const Array<int> StockMaster::DiamondIds = {FreeDiamondId, MasterPaidDiamondId, IOSPaidDiamondId, AndPaidDiamondId,
                                            OtherPaidDiamondId};
// `GetIconId` tests this list, so an id added here also takes the shared paid icon.
const Array<int> StockMaster::PaidDiamondIds = {MasterPaidDiamondId, IOSPaidDiamondId, AndPaidDiamondId,
                                                OtherPaidDiamondId};
const Array<int> StockMaster::UserUsableDiamondIds = {FreeDiamondId, IOSPaidDiamondId, AndPaidDiamondId};
const Array<int> StockMaster::AuditionGachaStockIds = {FirstAnnivAuditionGachaStockId, AnnivAuditionGachaStockId_1_5th};

int StockMaster::GetPaidDiamondId(OS os) {
  if (os == OS::iOS) return IOSPaidDiamondId;
  return os == OS::Android ? AndPaidDiamondId : OtherPaidDiamondId;
}

Array<int> StockMaster::GetNextConsumeIds(int stockId, OS os) {
  // Answered before the table is consulted, so a row for this stock would have no effect.
  if (stockId == MasterPaidDiamondId) return {GetPaidDiamondId(os)};

  const auto row = NextConsumeStockMaster::GetOrDefault(stockId);
  if (!row) return {};
  // The platform's paid diamonds go last, after the substitutes from the table. Without a row,
  // free diamonds get no substitute either.
  return stockId == FreeDiamondId ? row->NextStocksPrimaryKey.Concat({GetPaidDiamondId(os)})
                                  : row->NextStocksPrimaryKey;
}

bool StockMaster::TryGetNextConsumeIds(int stockId, OS os, Array<int>& ids) {
  // `ids` is overwritten even when the result is false.
  ids = GetNextConsumeIds(stockId, os);
  return !ids.IsEmpty();
}

std::string StockMaster::GetTexturePath() const {
  return Format("ondemand/stock_icon/stock_icon_{0:00000}.png", GetIconId());
}

std::string StockMaster::GetFramelessIconPath() const {
  return Format("ondemand/stock_icon_frameless/stock_icon_{0:00000}_frameless.png", GetIconId());
}

}  // namespace Game
