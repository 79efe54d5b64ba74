#pragma once

#include "game/masters/items/stock_master.h"
#include "game/masters/master.h"
#include "pumice/asset_management/master_forward_reference.h"
#include "shared/enums/mission_enums.h"
#include "shared/enums/music_enums.h"

namespace Game {

/// One goal of a chart and how the player stands with it.
struct AchieveInfo {
  Ref<ChartAchieveMaster> Master;
  AchieveState State = AchieveState::None;
};

/// One chart designer.
struct ChartDesignerMaster : MasterBase<int, ChartDesignerMaster> {
  int Id = 0;
  NullableString Name;
  MASTER(ChartDesignerMaster, (Id), Id, Name);
};

/// One song at one difficulty.
struct ChartMaster : MasterBase<int, ChartMaster> {
  int Id = 0;
  MASTER_FORWARD_REFERENCE(MusicMaster, Music);
  ChartDifficulty Difficulty{};
  float Level = 0.0f;            ///< A fraction marks a plus level.
  int AchieveId = 0;             ///< The group of its goals in `ChartAchieveMaster`.
  Array<float> Trends;           ///< The five axes of the radar graph.
  NullableString OverrideLevel;  ///< Shown in place of the level unless empty.
  MASTER_REFERENCE(ChartDesignerMaster, Designer);
  MASTER(ChartMaster, (Id), Id, MusicPrimaryKey, Difficulty, Level, AchieveId, Trends, OverrideLevel,
         DesignerPrimaryKey);

  using MasterBase::Get;
  /// The song's chart of that difficulty, or empty.
  static Ref<ChartMaster> Get(int musicMasterId, ChartDifficulty difficulty);

  /// "12", "12+" or the override.
  std::string LevelText() const;
  std::string LockedText() const;
  std::string LockedTextForPopup() const;
  /// Only charts whose notes have been counted are offered.
  bool IsValid() const;
  /// The chart's goals, given the player's records before and after a play; either may be empty.
  Array<AchieveInfo> GetAchieves(const Ref<ClearInfo>& oldValue, const Ref<ClearInfo>& newValue) const;
};

/// The notes of one section of a chart.
struct ChartNoteCountMaster : MasterBase<std::tuple<int, ChartSectionType>, ChartNoteCountMaster>,
                              INoteCountMaster<ChartNoteCountMaster> {
  int ChartId = 0;
  ChartSectionType Section{};
  int NormalCount = 0;
  int SimpleCount = 0;
  MASTER(ChartNoteCountMaster, (ChartId, Section), ChartId, Section, NormalCount, SimpleCount);
};

/// One goal of a group of charts.
struct ChartAchieveMaster : MasterBase<std::tuple<int, ChartAchieveType, int>, ChartAchieveMaster> {
  int Id = 0;
  ChartAchieveType Type{};
  int Value = 0;  ///< A score rank, a combo rank or a number of clears.
  MASTER_REFERENCE(StockMaster, RewardStock);
  int RewardAmount = 0;
  MASTER(ChartAchieveMaster, (Id, Type, Value), Id, Type, Value, RewardStockPrimaryKey, RewardAmount);
};

/// The hint that a lesson shows from one measure on.
struct ChartLessonMaster : MasterBase<std::tuple<int, int>, ChartLessonMaster> {
  int ChartId = 0;
  int MeasureIndex = 0;
  NullableString Text;
  Array<NullableString> ImagePaths;
  MASTER(ChartLessonMaster, (ChartId, MeasureIndex), ChartId, MeasureIndex, Text, ImagePaths);
};

}  // namespace Game
