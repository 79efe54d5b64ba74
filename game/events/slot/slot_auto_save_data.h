#pragma once

#include "engine/core/date_time.h"
#include "game/masters/fwd.h"
#include "pumice/save_data/save_data.h"

namespace Shared {
struct SlotBonusTime;
}

namespace Game {

/// What the device remembers of the slot event: the last auto run until its result is shown, and the bonus time.
class SlotAutoSaveData : public SaveData<SlotAutoSaveData> {
 public:
  Ref<Game::EventMaster> EventMaster() const;
  int StockAmount() const;
  /// The cost of one spin of the run.
  int UseAmount() const;
  Array<Ref<SlotRewardMaster>> RewardMasters() const;
  /// Forgets the run's spins, and saves.
  void ResetRun();

  DateTime BonusTimeEndDate() const { return DateTime(_bonusTimeEndDateTicks); }
  /// Whether a live that is prepared now counts as played in the bonus time.
  bool IsBonusTime() const;
  void SetBonusTime(const Ref<SlotBonusTime>& bonusTime);
  /// Whether the bonus time has just ended and the player has not been asked about extending it.
  bool CanOfferExtension(const Ref<Game::EventMaster>& event) const;
  void SaveExtensionOffered();

  /// A choice made for another event, or before this one began, is dropped.
  bool IsSkipBonusTimeStartNoticeTips(const Ref<Game::EventMaster>& event);
  /// The choice holds for the event that it was made in, whether the player spins by hand or in auto play.
  void SaveSkipBonusTimeStartNoticeTips(bool isSkip, int eventId);

  int EventId = 0;
  int Multiplier = 0;
  /// One for each spin, in order.
  Array<int> RewardIds;
  int ChanceCount = 0;
  /// The medals held as the run started, as the result shows them; 0 in a record kept before it was noted.
  int StartStockAmount = 0;
  int BonusTimeExtendCount = 0;
  /// An extension offer or the extend popup opened with this copy of the record is on screen; not saved.
  void IsShowingBonusTimeExtendPopup(bool isShowing) { _isShowingBonusTimeExtendablePopup = isShowing; }
  RECORD(SlotAutoSaveData, EventId, Multiplier, RewardIds, ChanceCount, BonusTimeExtendCount, _bonusTimeEndDateTicks,
         _isCheckedBonusTimeExtendable, _isSkipBonusTimeNoticeTips, _skipBonusTimeNoticeTipsTicks,
         _skipBonusTimeNoticeTipsEventId, StartStockAmount);

 private:
  std::int64_t _bonusTimeEndDateTicks = 0;
  bool _isCheckedBonusTimeExtendable = false;
  bool _isSkipBonusTimeNoticeTips = false;
  std::int64_t _skipBonusTimeNoticeTipsTicks = 0;
  int _skipBonusTimeNoticeTipsEventId = 0;
  bool _isShowingBonusTimeExtendablePopup = false;
};

}  // namespace Game
