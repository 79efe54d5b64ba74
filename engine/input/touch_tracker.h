#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/array.h"
#include "engine/input/touch.h"

namespace Engine {

/// What makes a finger: a contact of the touch screen, the mouse button, a key, or a script.
struct TouchSource {
  enum class Device { Screen, Mouse, Key, Injected };

  Device From = Device::Injected;
  int64_t Id = 0;

  bool operator==(const TouchSource&) const = default;
};

/// Turns presses, moves and releases, which arrive at any time, into one touch per finger per frame. Every finger is
/// reported as begun in one frame and as ended or cancelled in a later one, however fast it was.
class TouchTracker {
 public:
  void Press(TouchSource source, Vector2 position);
  /// Moves and releases of a source that is not down are ignored.
  void Move(TouchSource source, Vector2 position);
  void Release(TouchSource source);
  void CancelAll();

  /// Makes the next frame's list.
  void Advance(float deltaTime);
  const Array<Touch>& Touches() const { return _touches; }
  /// The source of a finger of the current list.
  std::optional<TouchSource> SourceOf(int fingerId) const;

 private:
  static constexpr int NotBegun = -1;

  struct Finger {
    TouchSource Source;
    Vector2 Reported;
    Vector2 Latest;
    int Id = NotBegun;
    std::optional<TouchPhase> Ending;
    bool EndReported = false;
  };

  Finger* FindDown(TouchSource source);
  bool MustWait(const Finger& finger) const;
  int LowestFreeId() const;

  std::vector<Finger> _fingers;
  Array<Touch> _touches;
};

}  // namespace Engine
