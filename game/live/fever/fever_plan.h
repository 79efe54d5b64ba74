#pragma once

#include "game/live/skills/passive_skill_data.h"

namespace Game {

/// When a live's fever is, what it takes and what it gives.
struct FeverPlan {
  FeverPlan() = default;
  FeverPlan(const Array<float>& noteTimes, float prepare, float begin, float end, const PassiveSkillData& passive);

  // The gauge can be filled between the first two.
  float PrepareTime = 0;
  float FinishPrepareTime = 0;
  float BeginTime = 0;
  float EndTime = 0;
  /// The perfects that fill the gauge.
  int NeedCount = 0;
  /// The fewer notes the fever has, the more each is worth.
  float Multiplier = 1;
  /// The player's own gauge is enough.
  bool HasSupport = false;
};

}  // namespace Game
