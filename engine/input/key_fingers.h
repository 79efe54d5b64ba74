#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace Engine {

class TouchTracker;

/// A key that stands in for a finger: down while the key is, and optionally moving.
struct KeyFinger {
  /// The key's place on a US keyboard: "D", "Space", "Left Shift", "Left".
  std::string Key;
  /// Where the finger comes down, in screen pixels; asked at every press.
  std::function<Vector2()> Position;
  /// Pixels a second. Zero presses; with `FlickSeconds` it flicks; alone it drags for as long as the key is held.
  Vector2 Velocity;
  /// A flick always runs this long, even when the key is let go sooner, and then rests.
  float FlickSeconds = 0;
  /// Steers the finger instead of `Velocity`: from its position and the frame's seconds to its next position.
  std::function<Vector2(Vector2, float)> Steer;
  /// A second key for the same finger, which moves it backwards in time. Of two that are down the later counts.
  std::string OppositeKey;
};

/// Plays a table of `KeyFinger`s into a touch tracker.
class KeyFingers {
 public:
  explicit KeyFingers(TouchTracker& tracker) : _tracker(tracker) {}

  /// Lifts the fingers of the previous table.
  void SetTable(std::vector<KeyFinger> table);
  void SetKey(std::string_view key, bool down);
  void ReleaseAll();
  /// Call before the tracker advances.
  void Advance(float deltaTime);

 private:
  struct Entry {
    KeyFinger Finger;
    Vector2 Position;
    float SecondsMoved = 0;
    /// -1 while the opposite key counts.
    float Way = 1;
    bool KeyDown = false;
    bool OppositeKeyDown = false;
    bool Touching = false;
    bool JustPressed = false;
  };

  void Lift(size_t index);

  TouchTracker& _tracker;
  std::vector<Entry> _entries;
};

}  // namespace Engine
