#pragma once

namespace Engine {

/// Whether a wait or an animation follows the time scale.
enum class Clock { Scaled, Unscaled };

/// The frame clock, in seconds. It moves only when the frame loop steps, so a run without a display is free to go as
/// fast as it can.
class Time {
 public:
  static float DeltaTime(Clock clock = Clock::Scaled) { return clock == Clock::Scaled ? _delta : _unscaledDelta; }
  static float UnscaledDeltaTime() { return _unscaledDelta; }
  /// The time of this frame since start-up.
  static double Now(Clock clock = Clock::Scaled) { return clock == Clock::Scaled ? _now : _unscaledNow; }
  static double UnscaledNow() { return _unscaledNow; }
  /// Forgives the rounding of summed frame times, so that a second is sixty frames and not sixty-one.
  static bool HasReached(double time, Clock clock) { return Now(clock) + 1e-5 >= time; }
  static int FrameCount() { return _frameCount; }

  static float TimeScale() { return _timeScale; }
  static void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }
  static int TargetFrameRate() { return _targetFrameRate; }
  static void SetTargetFrameRate(int rate) { _targetFrameRate = rate > 0 ? rate : 60; }

 private:
  friend class FrameLoop;

  static inline float _delta = 0;
  static inline float _unscaledDelta = 0;
  static inline double _now = 0;
  static inline double _unscaledNow = 0;
  static inline int _frameCount = 0;
  static inline float _timeScale = 1;
  static inline int _targetFrameRate = 60;
};

}  // namespace Engine
