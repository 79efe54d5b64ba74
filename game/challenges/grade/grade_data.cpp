/*
 * Tracks how far a graded run has come through its charts and saves the furthest chart reached for
 * each grade.
 */
#include "game/challenges/grade/grade_data.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/challenges/grade_masters.h"

namespace Game {

DEFINE_RECORD_AS(GradeSaveData, "GradeSaveData");

Ref<GradeData> GradeData::Current() {
  if (!_current) _current = New<GradeData>();
  return _current;
}

// MusicCount serves as a zero-based index here, so it must be below the number of StartInfos.
Ref<LiveStartInfo> GradeData::CurrentStartInfo() { return Current()->StartInfos[Current()->MusicCount]; }

bool GradeData::IsLastChart() { return _current && _current->StartInfos.Count() == _current->MusicCount + 1; }

// A run of four charts ends at MusicCount 3, or earlier once Life drops below 1. Without a run or
// charts the answer is false.
bool GradeData::IsEnd() { return _current && _current->StartInfos.Any() && (IsLastChart() || _current->Life < 1); }

void GradeData::SaveDiscovery() {
  const auto saved = GradeSaveData::Current();
  saved->Discover(Current()->GradeMaster->Id, Current()->MusicCount);
  saved->Save();
}

void GradeSaveData::Discover(int gradeId, int chartIndex) {
  if (!_ids.Contains(gradeId)) _ids.Add(gradeId);
  // Both lists share their indexes, so a new id needs its entry before the lookup. Progress never
  // drops: 3 stays 3 when 1 is reported.
  _discovery.Resize(_ids.Count());
  int& furthest = _discovery[_ids.IndexOf(gradeId)];
  furthest = std::max(furthest, chartIndex);
}

Color GradeLiveConsts::MusicTextColor(ChartDifficulty difficulty) {
  constexpr float Channels[][3] = {{49, 146, 255}, {107, 207, 87}, {237, 146, 48}, {240, 47, 47}};
  // Difficulty 1 takes the first row; values outside 1 to 4 take the nearest end.
  const auto& [red, green, blue] = Channels[Clamp(ToInt(difficulty) - 1, 0, 3)];
  return {red / 255, green / 255, blue / 255, 1};
}

}  // namespace Game
