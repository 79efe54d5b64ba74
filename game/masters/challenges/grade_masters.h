#pragma once

#include "game/masters/master.h"
#include "game/masters/missions/mission_master.h"

namespace Game {

/// One season of graded runs.
struct GradeSeasonMaster : MasterBase<int, GradeSeasonMaster>, ITermMaster<GradeSeasonMaster> {
  int Id = 0;
  NullableString Name;
  DateTime StartDate;
  DateTime EndDate;
  MASTER(GradeSeasonMaster, (Id), Id, Name, StartDate, EndDate);
};

/// One grade: a run of charts played with one life gauge.
struct GradeMusicListMaster : MasterBase<int, GradeMusicListMaster> {
  int Id = 0;
  MASTER_REFERENCE(GradeSeasonMaster, Season);
  int Grade = 0;
  NullableString Name;
  int MaxHP = 0;
  Array<int> EvaluationRate;  ///< The change of life for Perfect or better, Great, Good, Bad and Miss.
  Array<int> Charts;
  Array<int> IsHidden;  ///< For each chart: 1 keeps it secret until the run reaches it.
  MASTER_REFERENCE(MissionDetailMaster, Mission);
  MASTER_REFERENCES(MissionDetailMaster, OpenConditionMissionDetails);
  MASTER(GradeMusicListMaster, (Id), Id, SeasonPrimaryKey, Grade, Name, MaxHP, EvaluationRate, Charts, IsHidden,
         MissionPrimaryKey, OpenConditionMissionDetailsPrimaryKey);
};

}  // namespace Game
