#pragma once

#include "engine/serialization/record.h"
#include "shared/objects/note_data.h"

namespace Shared {

/// The state of a play, while it runs or at its end.
struct ScoreData {
  int Hp = 0;
  int Score = 0;
  int MaxCombo = 0;
  int JustPerfectCount = 0;
  int PerfectCount = 0;
  int GreatCount = 0;
  int GoodCount = 0;
  int BadCount = 0;
  int MissCount = 0;
  RECORD(ScoreData, Hp, Score, MaxCombo, JustPerfectCount, PerfectCount, GreatCount, GoodCount, BadCount, MissCount);

  /// Indexed by `Evaluation`.
  Array<int> GetEvaluationCounts() const {
    return {JustPerfectCount, PerfectCount, GreatCount, GoodCount, BadCount, MissCount};
  }
};

/// The report of a finished play, in every mode.
struct LiveFinishRequest : RefCounted {
  std::int64_t PlayIdx = 0;
  Shared::ScoreData ScoreData;
  bool IsConnecting = false;  // The room was still connected at the end.
  Bytes Logs;                 // See `TapLog`.
  bool IsSharedSetList = false;
  Map<int, int> ClubItemIds;  // Spot id to club item id.
  bool RecordTechnicalScore = false;
  bool IsFairUse = false;
  bool DisableMusicRecommend = false;
  NoteGroup PartialFullCombo{};  // The groups played without a break.
  bool IsSimpleMode = false;
  bool IsRaveRecording = false;
  RECORD(LiveFinishRequest, PlayIdx, ScoreData, IsConnecting, Logs, IsSharedSetList, ClubItemIds, RecordTechnicalScore,
         IsFairUse, DisableMusicRecommend, PartialFullCombo, IsSimpleMode, IsRaveRecording);
};

}  // namespace Shared
