#pragma once

#include <functional>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/animation/tween.h"
#include "engine/async/time.h"

namespace Engine {

/// What a Tween handle points at: the clock, loops and callbacks common to every kind of tween. Only the animation
/// code includes this.
class TweenState : public RefCounted {
 public:
  enum class Outcome { Running, Completed, Killed, Canceled };

  /// Creates a tween that runs from the next update on.
  template <class T, class... Arguments>
  static Ref<T> Start(const Ref<Object>& owner, Arguments&&... arguments) {
    Ref<T> tween = New<T>(std::forward<Arguments>(arguments)...);
    tween->Enlist(owner);
    return tween;
  }

  Tween Handle() { return Tween(this); }

  static void AdvanceAll();
  /// The running tweens of an object, the steps of sequences aside.
  static std::vector<Ref<TweenState>> OwnedBy(const Object* owner);

  /// Delay and loops included; infinite for an endless tween.
  double TotalDuration() const;
  bool IsRunning() const { return _outcome == Outcome::Running; }
  Outcome Result() const { return _outcome; }

  /// Shows the moment `elapsed` seconds after the tween's creation, which may lie before the last one shown.
  void Seek(double elapsed);
  void Complete();
  void End(Outcome outcome);
  /// From now on a sequence drives the tween.
  void Nest() { _isNested = true; }

  float Duration = 0;
  float Delay = 0;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  Ease Easing = Ease::OutQuad;
  std::function<float(float)> CustomEasing;
  Clock Timing = Clock::Scaled;
  bool IsPaused = false;
  std::function<void()> OnStart, OnUpdate, OnStepComplete, OnComplete;
  /// Called once when the tween has ended in whatever way.
  std::vector<std::function<void()>> OnEnd;

 protected:
  virtual void Begin() {}
  /// `time` runs from 0 to Duration within loop number `loop`; below 0 it means "as before the start".
  virtual void Show(float time, int loop) = 0;
  /// Lets go of whatever the tween holds.
  virtual void Release() {}

  float ProgressAt(float time) const;

 private:
  void Enlist(const Ref<Object>& owner);
  bool HasLostOwner() const;
  bool IsEndless() const { return Loops < 0 && Duration > 0; }
  void ShowInLoop(float time, int loop);
  void Notify(const std::function<void()>& callback) const;
  template <class Action>
  void Guarded(Action action);

  Weak<Object> _owner;
  bool _hasOwner = false;
  Outcome _outcome = Outcome::Running;
  double _elapsed = 0;
  int _loop = 0;
  bool _hasBegun = false;
  bool _isAtEnd = false;
  bool _isNested = false;
};

/// Carries one value from where it is when the tween begins to a target.
class ValueTween : public TweenState {
 public:
  ValueTween(Channel channel, Vector4 target, float duration);

  void StartFrom(Vector4 value);

  bool IsRelative = false;
  /// Replaces the straight way: given the start, the target and the progress, gives the value.
  std::function<Vector4(Vector4, Vector4, float)> Route;

 private:
  void Begin() override;
  void Show(float time, int loop) override;
  void Release() override;
  void Set(Vector4 value);

  Channel _channel;
  std::optional<Vector4> _start;
  Vector4 _target;
};

/// Drives other tweens, each from its own moment on.
class SequenceTween : public TweenState {
 public:
  SequenceTween() { Easing = Ease::Linear; }

  void Insert(float time, const Ref<TweenState>& tween);

  /// Where the step appended last begins.
  float LastAppendTime = 0;

 private:
  struct Step {
    float Start;
    float End;
    Ref<TweenState> State;
  };

  void Show(float time, int loop) override;
  void Release() override;

  std::vector<Step> _steps;
  float _position = -1;
};

}  // namespace Engine
