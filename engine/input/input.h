#pragma once

#include <string_view>
#include <vector>

#include "engine/core/array.h"
#include "engine/input/touch.h"

union SDL_Event;

namespace Engine {

struct KeyFinger;

/// This frame's raw input. It is there whether or not anything in the UI takes it, so blocking the UI hides nothing.
class Input {
 public:
  /// One entry per finger, in the order they came down. The held mouse button and stand-in keys are fingers too.
  static const Array<Touch>& Touches();
  static int TouchCount();
  static bool IsMouse(int fingerId);

  /// The primary pointer is finger 0: it came down this frame, is held, or lifted this frame.
  static bool PrimaryDown();
  static bool PrimaryHeld();
  static bool PrimaryUp();
  /// Where the primary pointer or the mouse last was.
  static Vector2 PointerPosition();

  /// Notches turned this frame; y is positive away from the player.
  static Vector2 WheelDelta();
  /// The back key (Escape) was pressed this frame, and no text field took it.
  static bool BackKeyDown();
  /// The back key as its keycap reads.
  static constexpr std::string_view BackKeyName = "Esc";

  /// Keys stand in for fingers until the table is replaced or emptied. Answers the table's number.
  static int SetKeyFingers(std::vector<KeyFinger> table);
  /// Empties the table if it is still that one, so that a screen that leaves after the next came keeps the newcomer's.
  static void ClearKeyFingers(int table);
};

/// Where input comes in, from the window or from a script. What is fed shows in `Input` from the next frame.
class InputFeed {
 public:
  /// `windowSize` is in the events' own units.
  static void HandleEvent(const SDL_Event& event, Vector2 windowSize, Vector2 screenSize);

  /// `contact` is any number that tells the caller's fingers apart.
  static void Press(int contact, Vector2 position);
  static void Move(int contact, Vector2 position);
  static void Release(int contact);
  /// Ends every finger as cancelled, as when the app is interrupted.
  static void CancelTouches();

  static void TurnWheel(Vector2 position, Vector2 notches);
  static void PressBackKey();
  /// For the stand-in keys; see `KeyFinger::Key`.
  static void SetKey(std::string_view key, bool down);

  /// Publishes what has been fed. The frame loop calls this first.
  static void BeginFrame(float deltaTime);
};

}  // namespace Engine
