/*
 * Keeps one random unit per enemy of a run, and ties the result-tips choice and the skip-ADV
 * report to the Japanese calendar day. ClearRandomEnemyImageIds raises a flag that the next
 * TrySetAndSaveRandomEnemyImageId lowers, so the draw is made once and later calls leave the list
 * as it is.
 */
#include "game/events/growth/event_growth_save_data.h"

#include "engine/core/random.h"
#include "engine/serialization/record_definition.h"
#include "game/app/action_log.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/date_time_helper.h"
#include "shared/services/system_service.h"

namespace Game {
namespace {

std::string GameDay() { return DateTimeHelper::GetNowStringJP("yyyyMMdd"); }

}  // namespace

DEFINE_RECORD_AS(EventGrowthSaveData, "EventGrowthSaveData");

void EventGrowthSaveData::ClearRandomEnemyImageIds() {
  _randomEnemyImageIds.Clear();
  _isStartNewGrowth = true;
}

void EventGrowthSaveData::TrySetAndSaveRandomEnemyImageId(const Array<int>& sequences,
                                                          const Array<Ref<UnitMaster>>& memberUnits) {
  // The draw appends to the list, so it relies on the clear that raised this flag having emptied
  // it.
  if (!std::exchange(_isStartNewGrowth, false)) return;
  const auto candidates =
      RandomUnitIds.Where([&](int id) { return memberUnits.All([id](const auto& unit) { return unit->Id != id; }); });
  // With no unit left to pick, 0 still fills the slot, which keeps list positions in step with
  // board order.
  for (int i = 0; i < sequences.Count(); ++i) _randomEnemyImageIds.Add(candidates.Any() ? Random::Pick(candidates) : 0);
  Save();
}

int EventGrowthSaveData::GetRandomEnemyImageId(GrowthEnemyType enemyType, int sequence) const {
  if (enemyType != GrowthEnemyType::Normal) return 0;
  // Sequence 3 reads index 2, and 0 or less reads index 0. Past the end of the list, the first of
  // RandomUnitIds stands in.
  const int index = std::max(0, sequence - 1);
  return _randomEnemyImageIds.HasIndex(index) ? _randomEnemyImageIds[index] : RandomUnitIds.First();
}

bool EventGrowthSaveData::IsSkipLiveResultTips() const { return _skipResultTipsDate == GameDay(); }

void EventGrowthSaveData::SaveSkipLiveResultTips(bool isSkip) {
  _skipResultTipsDate = isSkip ? GameDay() : std::string();
  Save();
}

void EventGrowthSaveData::SaveSkipADV(bool isSkip) {
  IsSkipAdv = isSkip;
  // Only the report depends on the day; IsSkipAdv is stored on each call.
  if (_skipADVDate != GameDay()) {
    _skipADVDate = GameDay();
    ActionLog::SendAsync(ActionLogType::GrowthMapSkipADV, isSkip ? 1 : 0).Forget();
  }
  Save();
}

}  // namespace Game
