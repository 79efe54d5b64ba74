#pragma once

#include "engine/serialization/record.h"
#include "shared/prelude.h"

namespace Shared {

/// The timing that all difficulties of a song share. Times are seconds on the song's clock.
struct ChartCommonData : RefCounted {
  Array<float> SDRhythmTimes;  // When the figures on stage move.
  Array<float> SkillTimes;
  Array<std::pair<float, int>> AudienceData;  // Time, what the audience changes to.
  float FeverPrepareTime = 0;
  float FeverTime = 0;
  Array<float> ClubItemTriggers;
  RECORD(ChartCommonData, SDRhythmTimes, SkillTimes, AudienceData, FeverPrepareTime, FeverTime, ClubItemTriggers);
};

}  // namespace Shared
