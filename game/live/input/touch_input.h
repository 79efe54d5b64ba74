#pragma once

#include <array>

#include "engine/core/map.h"
#include "engine/input/touch.h"
#include "game/live/input/touch_space.h"

namespace Game {

/// The live's view of the fingers. Their positions are in `TouchSpace`, the delta of one that has moved is its speed in
/// inches a second, and only a flick keeps the phase `Moved`.
class TouchInput {
 public:
  void InitializeSafeArea() { _space = TouchSpace::OfScreen(); }
  /// Takes in a frame's touches. Without any it changes nothing and returns false.
  bool Update(float time, const Array<Touch>& screenTouches);
  void Reset();

  const Array<Touch>& Current() const { return _frames[0]; }
  /// Null when that finger is not there.
  const Touch* Find(int fingerId) const { return Find(fingerId, 0); }

 private:
  static constexpr int HistoryLength = 10;

  /// A finger's last flick.
  struct Scratch {
    Touch Last;
    /// 0 once the finger has come down again.
    float Time = 0;
  };

  const Touch* Find(int fingerId, int framesAgo) const;
  void Forget(int fingerId);
  bool IsFlick(float time, const Touch& touch);
  /// Whether the finger has been going this fast and this way all along.
  bool IsSweeping(const Touch& touch) const;
  bool IsNearPosition(const Touch& first, const Touch& second) const;

  TouchSpace _space;
  /// The current frame, then the earlier ones in which there were fingers.
  std::array<Array<Touch>, HistoryLength + 1> _frames;
  Map<int, Scratch> _scratches;
};

}  // namespace Game
