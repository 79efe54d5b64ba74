#pragma once

#include "engine/serialization/record.h"
#include "shared/prelude.h"

namespace Shared {

/// What the growth event has trained, in place of a card's own parameters and skill.
struct CardOverwriteParameter : RefCounted {
  Array<int> Parameters;  // Absent keeps the card's own.
  std::optional<int> SkillId;
  RECORD(CardOverwriteParameter, Parameters, SkillId);
};

}  // namespace Shared
