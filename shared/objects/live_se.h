#pragma once

#include "engine/serialization/record.h"
#include "shared/enums/live_enums.h"

namespace Shared {

/// A named preset of tap sounds.
struct LiveSE : RefCounted {
  static constexpr int MaxDeckCount = 10;

  int PresetId = 0;
  NullableString Name;
  Map<LiveSECategory, int> LiveSEIds;
  bool IsActive = false;
  RECORD(LiveSE, PresetId, Name, LiveSEIds, IsActive);

  /// Gives each category that has no entry its sound from the default pack.
  static void AddDefaultSEToEmptyLiveSEs(Map<LiveSECategory, int>& liveSEs);
};

}  // namespace Shared
