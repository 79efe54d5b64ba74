#pragma once

#include "game/masters/music/music_mix_master.h"

namespace Game {

/// How the tempo changes from the end of one section to the start of the next.
struct TempoChange {
  TempoChange(const MusicMixMaster& previous, const MusicMixMaster& next)
      : Rise(next.StartTimeBpm / previous.EndTimeBpm - 1.0f) {}

  bool IsBetween(double low, double high) const { return low < Rise && Rise < high; }
  bool IsBeyond(double low, double high) const { return Rise < low || high < Rise; }
  bool IsDouble() const { return IsBetween(0.97, 1.05); }
  bool IsHalf() const { return IsBetween(-0.525, -0.485); }

  /// 0.1 is a tenth faster.
  const double Rise;
};

}  // namespace Game
