#pragma once

#include "engine/core/array.h"
#include "game/prelude.h"

namespace Game {

/// Maps the live's clock to the scroll clock, which a chart can speed up, stop and reverse.
class NoteTimeManager {
 public:
  /// Scrolls at `multiplier` times the normal speed from `tick` on. Ticks must ascend.
  void Add(float tick, float multiplier);
  /// 0 before the first entry.
  float GetTime(float tick) const;
  /// When the last stop or reverse before `tick` began, or 0.
  float GetLastMinus(float tick) const;
  /// Drops the changes since the speed was last normal.
  void Trim();

 private:
  struct Data {
    float GetTime(float tick) const { return TotalTime + (tick - Tick) * Multiplier; }

    float Tick = 0;
    float Multiplier = 1;
    /// The scroll time at `Tick`.
    float TotalTime = 0;
  };

  Array<Data> _list;
};

}  // namespace Game
