#pragma once

#include "game/masters/cards/card_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/master.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// A gacha that draws from a series of finite boxes.
struct BoxGachaMaster : MasterBase<int, BoxGachaMaster>, ITermMaster<BoxGachaMaster> {
  int Id = 0;
  NullableString Name;
  Array<int> TableIds;  ///< The table of each box; later boxes repeat the last.
  int JackpotTableId = 0;
  DateTime StartDate;
  DateTime EndDate;
  MASTER_REFERENCE(StockMaster, Stock);
  int StockAmount = 0;
  MASTER_REFERENCE(CardMaster, Card);
  MASTER(BoxGachaMaster, (Id), Id, Name, TableIds, JackpotTableId, StartDate, EndDate, StockPrimaryKey, StockAmount,
         CardPrimaryKey);

  /// The prizes of a box, counted from 1, with the chosen jackpot.
  Array<Ref<BoxGachaTableMaster>> GetStepRewardMasters(int step, int jackpotId) const;
  /// The same as row id → how many the box holds.
  Map<int, int> GetStepRewards(int step, int jackpotId) const;
};

/// One prize of a box.
struct BoxGachaTableMaster : MasterBase<int, BoxGachaTableMaster>, IRewardMaster<BoxGachaTableMaster> {
  int Id = 0;
  int TableId = 0;
  RewardCategory Category{};
  int RewardId = 0;
  int Amount = 0;
  int MaxCount = 0;  ///< How many the box holds.
  int AscendingSortId = 0;
  MASTER(BoxGachaTableMaster, (Id), Id, TableId, Category, RewardId, Amount, MaxCount, AscendingSortId);

  bool IsJackpot(int boxGachaId) const;
};

}  // namespace Game
