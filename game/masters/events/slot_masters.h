#pragma once

#include "game/masters/events/event_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/master.h"
#include "shared/enums/event_enums.h"

namespace Game {

/// What extending a slot event's bonus time would bring.
struct SlotExtension {
  int Count = 0;  ///< Fewer than asked for when the event closes first.
  int PercentageRate = 0;
  DateTime EndDate;
  Map<int, int> Costs;  ///< Stock id → amount.
};

/// The cards that lengthen and strengthen one event's bonus time.
struct SlotSpecificBonusMaster : MasterBase<int, SlotSpecificBonusMaster> {
  MASTER_REFERENCE(EventMaster, Event);
  Array<int> BonusCardIds;
  MASTER(SlotSpecificBonusMaster, (EventPrimaryKey), EventPrimaryKey, BonusCardIds);

  /// How many of them a player has, and how often those are stacked.
  struct Owned {
    int Cards = 0;
    int Stacks = 0;
  };

  Owned CountOwned(const Map<int, Ref<Card>>& cards) const;
};

/// One step of extending the bonus time. Rates are thousandths and times seconds.
struct SlotBonusTimeMaster : MasterBase<std::tuple<int, int>, SlotBonusTimeMaster> {
  MASTER_REFERENCE(EventMaster, Event);
  int ExtendCount = 0;  ///< The first extension that the row applies to.
  int PointRate = 0;    ///< 1000 for the normal points.
  int OwnedBonusCardPointRate = 0;
  int ExtraTrainingPointRate = 0;  ///< For each stack of a bonus card.
  int ExtendTime = 0;
  int OwnedBonusCardExtendTime = 0;
  int ExtraTrainingExtendTime = 0;
  MASTER_REFERENCE(StockMaster, Stock);
  int StockAmount = 0;
  MASTER(SlotBonusTimeMaster, (EventPrimaryKey, ExtendCount), EventPrimaryKey, ExtendCount, PointRate,
         OwnedBonusCardPointRate, ExtraTrainingPointRate, ExtendTime, OwnedBonusCardExtendTime, ExtraTrainingExtendTime,
         StockPrimaryKey, StockAmount);

  static int ConvertEventPointRawRateToPercentageRate(int rawRate) { return (rawRate - 1000) / 10; }

  int GetRawPointRate(SlotSpecificBonusMaster::Owned owned) const;
  int GetExtendSeconds(SlotSpecificBonusMaster::Owned owned) const;
  /// Extends `extendCount` more times from now, after `baseExtendCount` earlier extensions.
  static SlotExtension GetExtendDate(const Ref<EventMaster>& event, int extendCount, int baseExtendCount,
                                     SlotSpecificBonusMaster::Owned owned);

  /// These two count the bonus cards of the signed-in player. `bonus` may be empty.
  static int GetEventPointRate(const Ref<SlotBonusTimeMaster>& step, const Ref<SlotSpecificBonusMaster>& bonus,
                               bool isRaw);
  static SlotExtension GetExtendDate(const Ref<EventMaster>& event, int extendCount, int baseExtendCount);
};

/// One prize of the slot machine.
struct SlotRewardMaster : MasterBase<int, SlotRewardMaster> {
  int Id = 0;
  MASTER_REFERENCE(StockMaster, Stock);
  int Amount = 0;
  int NormalRate = 0;
  int ChanceTimeRate = 0;
  int EffectId = 0;  ///< 1 for a big win, 2 for a win, 3 for a miss.
  int CardId = 0;    ///< Shown on the reels in place of the stock when 1 or more.
  int StampId = 0;
  MASTER(SlotRewardMaster, (Id), Id, StockPrimaryKey, Amount, NormalRate, ChanceTimeRate, EffectId, CardId, StampId);
};

/// One staging of a spin.
struct SlotEffectMaster : MasterBase<int, SlotEffectMaster> {
  int Id = 0;
  int EffectId = 0;         ///< The result that it presents, as in `SlotRewardMaster`.
  SlotEffectPhase Phase{};  ///< Bit set.
  int NormalRate = 0;
  int ChanceTimeRate = 0;
  int ToChanceRate = 0;
  MASTER(SlotEffectMaster, (Id), Id, EffectId, Phase, NormalRate, ChanceTimeRate, ToChanceRate);
};

}  // namespace Game
