#pragma once

#include "engine/core/array.h"
#include "engine/core/ref.h"
#include "game/masters/fwd.h"

namespace Game {

/// What a story hands to the live in its middle, and gets back to carry on with.
struct ADVLiveInfo : RefCounted {
  Ref<ADVLiveMaster> Master;
  /// The interrupted episode comes first.
  Array<Ref<Episode>> Episodes;
  bool IsWithoutVoice = false;
  /// Won in the episodes so far.
  Array<Ref<Reward>> Rewards;
  bool IsAlreadyRead = false;
};

}  // namespace Game
