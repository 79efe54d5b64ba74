/*
 * Collects presses, moves and releases as they arrive and turns them into one list of touches per
 * Advance. A new finger has no id until an Advance reports it as begun; a release only marks it, a
 * later Advance reports the end, and the one after that removes it. `_fingers` stays in order of
 * arrival, which MustWait relies on.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace Engine {

void TouchTracker::Press(TouchSource source, Vector2 position) {
  Release(source);
  _fingers.push_back({.Source = source, .Reported = position, .Latest = position});
}

void TouchTracker::Move(TouchSource source, Vector2 position) {
  if (Finger* finger = FindDown(source)) finger->Latest = position;
}

void TouchTracker::Release(TouchSource source) {
  if (Finger* finger = FindDown(source)) finger->Ending = TouchPhase::Ended;
}

void TouchTracker::CancelAll() {
  // A finger that was never reported as begun is dropped, since nobody is waiting for its end.
  std::erase_if(_fingers, [](const Finger& finger) { return finger.Id == NotBegun; });
  for (Finger& finger : _fingers) {
    if (!finger.Ending) finger.Ending = TouchPhase::Canceled;
  }
}

void TouchTracker::Advance(float deltaTime) {
  // Removed one frame late, so that SourceOf still answers for a finger while its last touch is
  // listed.
  std::erase_if(_fingers, [](const Finger& finger) { return finger.EndReported; });
  _touches.Truncate(0);
  for (Finger& finger : _fingers) {
    if (finger.Id == NotBegun) {
      if (MustWait(finger)) continue;
      finger.Id = LowestFreeId();
      // Began carries the place of the press. If the finger has already gone from x = 10 to 30,
      // the next frame reports the 20 as its delta.
      _touches.Add({finger.Id, TouchPhase::Began, finger.Reported, {}, deltaTime});
      continue;
    }
    const Vector2 delta = finger.Latest - finger.Reported;
    const TouchPhase phase =
        finger.Ending.value_or(delta == Vector2::Zero ? TouchPhase::Stationary : TouchPhase::Moved);
    _touches.Add({finger.Id, phase, finger.Latest, delta, deltaTime});
    finger.Reported = finger.Latest;
    finger.EndReported = finger.Ending.has_value();
  }
}

std::optional<TouchSource> TouchTracker::SourceOf(int fingerId) const {
  for (const Finger& finger : _fingers) {
    if (finger.Id == fingerId) return finger.Source;
  }
  return std::nullopt;
}

TouchTracker::Finger* TouchTracker::FindDown(TouchSource source) {
  for (Finger& finger : _fingers) {
    if (finger.Source == source && !finger.Ending) return &finger;
  }
  return nullptr;
}

// A source that taps twice in quick succession is still one finger: its second tap queues behind the first.
bool TouchTracker::MustWait(const Finger& finger) const {
  // Looks only at the fingers before this one in the vector's storage, so `finger` must be the
  // element itself, not a copy.
  return std::any_of(_fingers.data(), &finger, [&](const Finger& earlier) { return earlier.Source == finger.Source; });
}

int TouchTracker::LowestFreeId() const {
  int id = 0;
  while (SourceOf(id)) ++id;
  return id;
}

}  // namespace Engine
