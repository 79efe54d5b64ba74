#pragma once

#include "engine/animation/clip_player.h"
#include "engine/reactive/subject.h"

namespace Engine {

/// Plays the `<Timeline>` written inside an element, which brings this component. Switching the object off stops it.
class PlayableDirector : public ClipPlayer {
  COMPONENT(PlayableDirector, ClipPlayer);

 public:
  const Ref<AnimationClip>& Timeline() const { return _timeline; }
  void SetTimeline(const Ref<AnimationClip>& timeline) { _timeline = timeline; }
  float Duration() const { return _timeline->Length; }
  Array<Ref<AnimationClip>> Clips() const override {
    return _timeline ? Array{_timeline} : Array<Ref<AnimationClip>>();
  }

  double CurrentTime() const { return _time; }
  /// Jumps, without the signals on the way. It shows at the next frame of play, or at `Evaluate`.
  void SetTime(double seconds) { _time = seconds; }
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  /// Plays on from the current time, and shows that moment at once.
  void Play();
  /// Plays on and waits until it has stopped.
  Task<> PlayAsync(CancellationToken token = {});
  void Pause();
  /// Returns the time to 0. The pose stays.
  void Stop();
  /// Shows the current time.
  void Evaluate();

  bool IsPlaying() const { return _state == State::Playing; }
  /// Fires when a timeline that was playing or paused reaches its end or is stopped.
  Observable<> OnStopped() const { return _stopped; }

 private:
  enum class State { Stopped, Playing, Paused };

  void OnFieldsChanged() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Advance(float seconds) override;

  Ref<AnimationClip> _timeline;
  State _state = State::Stopped;
  double _time = 0;
  float _speed = 1;
  Subject<> _stopped;
};

}  // namespace Engine
