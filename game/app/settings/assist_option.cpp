/*
 * Packs the assists into a bit code and back, and reports changes to missions.
 */
#include "game/app/settings/assist_option.h"

#include "engine/serialization/record_definition.h"
#include "shared/services/mission_service.h"

namespace Game {

DEFINE_RECORD_AS(AssistOption, "AssistOption");

Ref<AssistOption> AssistOption::Current() { return Cached(); }

void AssistOption::Discard() { DropCached(); }

int AssistOption::StatusCode() const {
  // Full auto alone gives 8 + 4 + 2 = 14, and simple mode alone gives 1, whatever the single
  // switches say.
  return 8 * TapViaMode() + 4 * ScratchViaMode() + 2 * SliderViaMode() + DisableSoflanViaMode();
}

void AssistOption::SetStatusCode(int code) {
  Tap = code & 8;
  Scratch = code & 4;
  Slider = code & 2;
  DisableSoflan = code & 1;
}

void AssistOption::SetOffAll() {
  // Clears the four switches only, so the modes are cleared separately below.
  SetStatusCode(0);
  IsSimpleMode = IsFullAuto = false;
}

Array<MissionTarget> AssistOption::ChangedTargets(const AssistOption& before) const {
  // The modes are not compared, so changing only those yields no target.
  const bool hasChanged = DiffersIn(before, &AssistOption::Tap, &AssistOption::Scratch, &AssistOption::Slider,
                                    &AssistOption::DisableSoflan);
  return hasChanged ? Array{MissionTarget::Assist} : Array<MissionTarget>();
}

}  // namespace Game
