/*
 * Plays a table of keys into the touch tracker, one finger per entry. SetKey starts a finger, and
 * lifts it again unless its flick still has time to run; Advance then moves the touching fingers
 * and lifts those whose flick ran out after the key was let go. An entry's index is its identity
 * in the tracker, so SetTable lifts the old fingers before it replaces the entries.
 */
#include "engine/input/key_fingers.h"

#include "engine/input/touch_tracker.h"

namespace Engine {
namespace {

TouchSource SourceOfEntry(size_t index) { return {TouchSource::Device::Key, static_cast<int64_t>(index)}; }

}  // namespace

void KeyFingers::SetTable(std::vector<KeyFinger> table) {
  ReleaseAll();
  _entries.clear();
  for (KeyFinger& finger : table) _entries.push_back({.Finger = std::move(finger)});
}

void KeyFingers::SetKey(std::string_view key, bool down) {
  for (size_t index = 0; index < _entries.size(); ++index) {
    Entry& entry = _entries[index];
    const bool isOpposite = !key.empty() && entry.Finger.OppositeKey == key;
    if (!isOpposite && entry.Finger.Key != key) continue;
    // A repeated report of the same state changes nothing, so key repeat does not restart a
    // finger.
    if (std::exchange(isOpposite ? entry.OppositeKeyDown : entry.KeyDown, down) == down) continue;
    const bool isOtherDown = isOpposite ? entry.KeyDown : entry.OppositeKeyDown;
    // Letting go of one key while the other is held hands the direction to the held one: releasing
    // `Key` gives -1.
    if (down || isOtherDown) entry.Way = isOpposite == down ? -1 : 1;
    if (isOtherDown) continue;
    if (down) {
      entry.Position = entry.Finger.Position();
      entry.SecondsMoved = 0;
      entry.Touching = entry.JustPressed = true;
      _tracker.Press(SourceOfEntry(index), entry.Position);
    } else if (entry.SecondsMoved >= entry.Finger.FlickSeconds) {
      Lift(index);
    }
  }
}

void KeyFingers::ReleaseAll() {
  for (size_t index = 0; index < _entries.size(); ++index) Lift(index);
}

void KeyFingers::Advance(float deltaTime) {
  for (size_t index = 0; index < _entries.size(); ++index) {
    Entry& entry = _entries[index];
    if (!entry.Touching || std::exchange(entry.JustPressed, false)) continue;
    const KeyFinger& finger = entry.Finger;
    // Time is checked before it is added, so a flick of 0.1 s at 0.04 s a frame moves for three
    // frames and then rests.
    if (finger.FlickSeconds > 0 && entry.SecondsMoved >= finger.FlickSeconds) {
      if (!entry.KeyDown && !entry.OppositeKeyDown) Lift(index);
      continue;
    }
    entry.SecondsMoved += deltaTime;
    const float seconds = deltaTime * entry.Way;
    entry.Position = finger.Steer ? finger.Steer(entry.Position, seconds) : entry.Position + finger.Velocity * seconds;
    _tracker.Move(SourceOfEntry(index), entry.Position);
  }
}

void KeyFingers::Lift(size_t index) {
  _entries[index].Touching = _entries[index].KeyDown = _entries[index].OppositeKeyDown = false;
  _tracker.Release(SourceOfEntry(index));
}

}  // namespace Engine
