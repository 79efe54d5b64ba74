/*
 * Registers a table of key-driven fingers while the component is enabled, one for each lane and
 * one for each pair of slider keys. An entry says where its finger lands and, if it moves, how it
 * is steered. Points are worked out in TouchSpace around the tap border and then turned into
 * pixels, so keys keep to the player's settings.
 */
#include "game/live/input/live_keys.h"

#include "engine/input/input.h"
#include "engine/input/key_fingers.h"
#include "game/app/display/screen_utility.h"
#include "game/app/settings/option.h"
#include "game/live/input/input_manager.h"
#include "game/live/live_config.h"

namespace Game {
namespace {

/// Fingers land this far above or below the border between taps and the slider.
constexpr float BorderDistance = 0.08f;
constexpr float ScratchInchesPerSecond = 8;
// At the speed above, a flick covers 8 * 0.03 = 0.24 inches.
constexpr float ScratchSeconds = 0.03f;
constexpr float SliderLanesPerSecond = 12;

// Reads the screen and the border on each call, so a change to either takes effect at the next
// landing.
Vector2 ScreenPointAt(float x, float aboveBorder) {
  return TouchSpace::OfScreen().ToScreen({x, Option::Current()->TapSlideBorder() + aboveBorder});
}

/// On a disc the finger lands, which begins a stop, and then flicks, which is a scratch.
KeyFinger LaneFinger(int laneId) {
  const Lane& lane = LiveConfig::Instance().Lanes()[laneId];
  KeyFinger finger{.Key = LiveKeys::LaneKeys[laneId],
                   .Position = [x = lane.CenterX] { return ScreenPointAt(x, BorderDistance); }};
  if (!lane.Soflanable) {
    finger.FlickSeconds = ScratchSeconds;
    finger.Steer = [](Vector2 position, float seconds) {
      // DPI turns inches into pixels: at 160 DPI, 0.01 seconds moves the finger 12.8 pixels.
      return position + Vector2::Up * (ScratchInchesPerSecond * ScreenUtility::DPI() * seconds);
    };
  }
  return finger;
}

// Below the border, and for lanes 1 to 5 inside the zone where InputManager lets a finger take the
// slider.
Vector2 SliderPoint(float lane) { return ScreenPointAt(InputManager::TouchXOf(lane), -BorderDistance); }

Vector2 PushSlider(Vector2 position, float seconds) {
  // Reading the lane back clamps it to 1 to 5, so a key held at the edge overshoots by one step at
  // most, 0.2 lanes at 60 frames a second.
  const float lane = InputManager::SliderLaneAt(TouchSpace::OfScreen().FromScreen(position).x);
  return SliderPoint(lane + SliderLanesPerSecond * seconds);
}

}  // namespace

REGISTER(LiveKeys, _inputManager);

void LiveKeys::OnEnable() {
  std::vector<KeyFinger> table;
  for (int laneId = 0; laneId < std::ssize(LaneKeys); ++laneId) table.push_back(LaneFinger(laneId));
  for (const auto& [left, right] : SliderKeys) {
    // Position is a function so that the finger lands where the slider is at that moment, and
    // taking hold does not make it jump.
    table.push_back({.Key = right,
                     .Position = [input = _inputManager] { return SliderPoint(input->SliderPosition()); },
                     .Steer = &PushSlider,
                     .OppositeKey = left});
  }
  _keyTable = Input::SetKeyFingers(std::move(table));
}

void LiveKeys::OnDisable() { Input::ClearKeyFingers(_keyTable); }

}  // namespace Game
