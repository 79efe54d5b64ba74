#pragma once

#include "game/masters/fwd.h"
#include "pumice/save_data/save_data.h"
#include "shared/enums/growth_enums.h"

namespace Game {

/// What the device remembers of the growth event.
class EventGrowthSaveData : public SaveData<EventGrowthSaveData> {
 public:
  bool IsFirstPlay() const { return _isFirstPlay; }
  void CheckFirstPlay() { _isFirstPlay = false; }

  /// The unit that stands for each normal enemy of the run, in board order.
  const Array<int>& RandomEnemyImageIds() const { return _randomEnemyImageIds; }
  /// Marks the start of a run. Does not save.
  void ClearRandomEnemyImageIds();
  /// Once a run, draws a unit for each of `sequences` from those that no member belongs to.
  void TrySetAndSaveRandomEnemyImageId(const Array<int>& sequences, const Array<Ref<UnitMaster>>& memberUnits);
  /// `sequence` counts from 1. An enemy with pictures of its own gets 0.
  int GetRandomEnemyImageId(GrowthEnemyType enemyType, int sequence) const;

  /// The choice lapses with the game day.
  bool IsSkipLiveResultTips() const;
  void SaveSkipLiveResultTips(bool isSkip);
  /// The first change of each game day is reported.
  void SaveSkipADV(bool isSkip);

  Array<int> RandomUnitIds = {1, 2, 3, 4, 5, 6};
  bool IsSkipAdv = false;
  RECORD(EventGrowthSaveData, RandomUnitIds, _isFirstPlay, _isStartNewGrowth, _randomEnemyImageIds, IsSkipAdv,
         _skipResultTipsDate, _skipADVDate);

 private:
  bool _isFirstPlay = true;
  bool _isStartNewGrowth = true;
  Array<int> _randomEnemyImageIds;
  NullableString _skipResultTipsDate;
  std::string _skipADVDate;
};

}  // namespace Game
