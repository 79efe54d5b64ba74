/*
 * Converts each frame's touches to TouchSpace, works out their speeds and decides which movements
 * are flicks. Update shifts the history, then passes moving fingers through IsFlick, which
 * compares them with earlier frames and the finger's last flick so that one stroke counts once.
 * Frames without touches are not recorded, so the history counts only frames that had fingers.
 */
#include "game/live/input/touch_input.h"

#include "game/app/display/screen_utility.h"
#include "game/app/settings/option.h"
#include "game/live/live_config.h"

namespace Game {
namespace {

/// The look-back spans a twentieth of a second at any frame rate.
constexpr int LookBacksPerSecond = 20;

int Sensitivity() { return Option::Current()->ScratchParameterIndex(); }

bool IsFlickSpeed(Vector2 velocity) {
  return velocity.SqrMagnitude() >= LiveConfig::Instance().ScratchThresholds[Sensitivity()];
}

bool IsNearAngle(Vector2 first, Vector2 second) {
  return std::abs(SignedAngle(first, second)) < LiveConfig::Instance().ScratchAngles[Sensitivity()];
}

}  // namespace

bool TouchInput::Update(float time, const Array<Touch>& screenTouches) {
  if (screenTouches.IsEmpty()) return false;
  // Brings the oldest frame's array to the front to be emptied and reused, and moves the others
  // back by one.
  std::rotate(_frames.rbegin(), _frames.rbegin() + 1, _frames.rend());
  _frames[0].Truncate(0);

  for (Touch touch : screenTouches) {
    touch.Position = _space.FromScreen(touch.Position);
    // Finger ids can be used again, so a new landing must not be measured against the history of
    // an earlier finger.
    if (touch.Phase == TouchPhase::Began) Forget(touch.FingerId);
    if (touch.Phase == TouchPhase::Moved && touch.DeltaTime > 0) {
      // Pixels become inches a second: 32 pixels in 0.02 seconds at 160 DPI make 10.
      touch.DeltaPosition /= touch.DeltaTime * ScreenUtility::DPI();
    } else {
      touch.DeltaPosition = {};
    }
    if (touch.Phase == TouchPhase::Moved) {
      if (IsFlick(time, touch)) {
        _scratches.Set(touch.FingerId, {touch, time});
      } else {
        touch.Phase = TouchPhase::Stationary;
      }
    }
    // Added only after IsFlick, which finds the finger's previous frame at index 1.
    _frames[0].Add(touch);
  }
  return true;
}

void TouchInput::Reset() {
  for (Array<Touch>& frame : _frames) frame.Truncate(0);
  _scratches.Clear();
}

const Touch* TouchInput::Find(int fingerId, int framesAgo) const {
  return _frames.at(framesAgo).Find([fingerId](const Touch& touch) { return touch.FingerId == fingerId; });
}

void TouchInput::Forget(int fingerId) {
  for (Array<Touch>& frame : _frames) {
    frame.RemoveAll([fingerId](const Touch& touch) { return touch.FingerId == fingerId; });
  }
  // Time 0 puts the flick long in the past, and IsSweeping also reads it as no flick since
  // landing.
  if (Scratch* scratch = _scratches.Find(fingerId)) scratch->Time = 0;
}

bool TouchInput::IsFlick(float time, const Touch& touch) {
  if (!IsFlickSpeed(touch.DeltaPosition)) return false;
  if (!Find(touch.FingerId, 1)) return true;
  if (IsSweeping(touch)) return false;

  Scratch* previous = _scratches.Find(touch.FingerId);
  if (!previous || time - previous->Time > LiveConfig::Instance().ScratchInterval) return true;
  if (IsNearPosition(touch, previous->Last)) {
    // The reference point travels with the finger, but the time stays, so ScratchInterval still
    // runs from the flick's start.
    previous->Last = touch;
    return false;
  }
  // Far from the last flick but going the same way, it is still the same stroke; a turn makes a
  // new one.
  return !IsNearAngle(touch.DeltaPosition, previous->Last.DeltaPosition);
}

bool TouchInput::IsSweeping(const Touch& touch) const {
  const Scratch* previous = _scratches.Find(touch.FingerId);
  // Gives 3 frames at 60 a second and 6 at 120. It must not exceed HistoryLength, as Find throws
  // beyond that.
  const int lookBack = Option::FrameRate[Option::Current()->InGameFrameRateIndex] / LookBacksPerSecond;
  bool wasFast = false;
  Vector2 sum;
  for (int framesAgo = 1; framesAgo <= lookBack; ++framesAgo) {
    const Touch* earlier = Find(touch.FingerId, framesAgo);
    if (!earlier) break;
    sum += earlier->DeltaPosition;
    const Vector2 mean = sum / static_cast<float>(framesAgo);
    if (IsFlickSpeed(mean)) {
      if (!IsNearAngle(mean, touch.DeltaPosition)) return false;
      wasFast |= IsFlickSpeed(earlier->DeltaPosition);
    } else if (framesAgo == 1 && (!previous || previous->Time == 0)) {
      // The finger was slow a frame ago and has not flicked since landing, so this is the start of
      // a stroke.
      return false;
    }
  }
  return wasFast;
}

bool TouchInput::IsNearPosition(const Touch& first, const Touch& second) const {
  const float inches =
      Distance(_space.ToScreen(first.Position), _space.ToScreen(second.Position)) / ScreenUtility::DPI();
  return inches < LiveConfig::Instance().ScratchDistanceThresholds[Sensitivity()];
}

}  // namespace Game
