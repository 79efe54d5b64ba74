#pragma once

#include "engine/core/map.h"
#include "engine/math/color.h"
#include "game/masters/fwd.h"
#include "pumice/save_data/save_data.h"
#include "shared/enums/music_enums.h"

namespace Game {

class LiveModel;
class LiveStartInfo;

/// The graded run in progress: charts played one after another on one life.
class GradeData : public RefCounted {
 public:
  /// An empty run when none has been set up.
  static Ref<GradeData> Current();
  static void Reset() { _current = nullptr; }
  static Ref<LiveStartInfo> CurrentStartInfo();
  static bool IsLastChart();
  static bool IsEnd();
  /// Remembers that the player has come as far as the current chart.
  static void SaveDiscovery();

  // One of each for every chart. A chart's model is there once it has begun.
  Array<Ref<LiveStartInfo>> StartInfos;
  Array<Ref<Game::LiveModel>> LiveModels;
  Ref<GradeMusicListMaster> GradeMaster;
  int Life = 1000;
  /// The index of the chart being played.
  int MusicCount = 0;
  std::int64_t PlayId = 0;
  /// The total over all charts.
  Ref<Game::LiveModel> LiveModel;

 private:
  static inline Ref<GradeData> _current;
};

/// How far the player has ever come in each grade, so that its secret charts stay hidden until reached.
class GradeSaveData : public SaveData<GradeSaveData> {
 public:
  static Ref<GradeSaveData> Current() { return Cached(); }

  /// The index of the furthest chart that has been started.
  int GetDiscovered(int gradeId) const { return _discovery.ElementAtOrDefault(_ids.IndexOf(gradeId)); }
  /// Never lowers it. Does not save.
  void Discover(int gradeId, int chartIndex);

  RECORD(GradeSaveData, _ids, _discovery);

 private:
  Array<int> _ids;
  Array<int> _discovery;
};

/// The colours of a run's results.
struct GradeLiveConsts {
  static Color MusicTextColor(ChartDifficulty difficulty);
};

}  // namespace Game
