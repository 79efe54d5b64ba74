#pragma once

#include "engine/animation/clip_player.h"

namespace Engine {

/// The playback of one clip on one object. Whatever is written here shows at the next sample.
class AnimationState : public RefCounted {
 public:
  explicit AnimationState(const Ref<AnimationClip>& clip) : Clip(clip), Wrap(clip->Wrap) {}

  const std::string& Name() const { return Clip->Name; }
  float Length() const { return Clip->Length; }
  /// The time in lengths of the clip.
  float NormalizedTime() const { return Length() > 0 ? static_cast<float>(Time / Length()) : 0; }
  void SetNormalizedTime(float share) { Time = static_cast<double>(share) * Length(); }

  const Ref<AnimationClip> Clip;
  /// Seconds. It keeps counting through loops, and returns to 0 when the clip stops.
  double Time = 0;
  /// 0 holds the pose; below 0 plays backwards.
  float Speed = 1;
  float Weight = 0;
  bool IsEnabled = false;
  WrapMode Wrap;
  /// Playing a clip stops the others of its layer only. Higher layers have the last word.
  int Layer = 0;

 private:
  friend class Animation;

  /// The change of weight in a second during a cross-fade.
  float _fadeRate = 0;
};

/// Plays the `<Clip>`s written inside an element; the first of them brings this component. Where a name is optional,
/// none means the default clip. Switching the object off stops everything.
class Animation : public ClipPlayer {
  COMPONENT(Animation, ClipPlayer);

 public:
  /// Replaces a clip of the same name.
  void AddClip(const Ref<AnimationClip>& clip);
  Array<Ref<AnimationClip>> Clips() const override { return _clips; }
  /// The first clip, unless another is chosen.
  const std::string& DefaultClip() const { return _defaultClip; }
  void SetDefaultClip(std::string name) { _defaultClip = std::move(name); }

  /// In the order of the clips.
  const Array<Ref<AnimationState>>& States();
  /// Throws when there is no such clip.
  Ref<AnimationState> State(std::string_view name = {});
  Ref<AnimationState> FindState(std::string_view name = {});

  /// Plays on from the state's time, and shows that pose at once.
  void Play(std::string name = {});
  /// Plays from the start, even if the clip was playing.
  void Restart(std::string name = {});
  /// Restarts the clip and waits until it has stopped.
  Task<> PlayAsync(std::string name = {}, CancellationToken token = {});
  void CrossFade(std::string_view name, float seconds);
  /// Stops and rewinds the clip, or without a name all of them. The pose stays.
  void Stop(std::string name = {});
  /// Sets the time of the clip, or without a name of all of them, to 0.
  void Rewind(std::string_view name = {});
  /// Shows the clip's last pose and stops it, without the events on the way.
  void JumpToEnd(std::string_view name = {});
  /// Shows the enabled states at their times.
  void Sample();

  /// Whether the clip, or without a name any, is playing. Nothing plays on an object that is switched off.
  bool IsPlaying(std::string_view name = {});

 private:
  void OnFieldsChanged() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Advance(float seconds) override;

  static void Halt(AnimationState& state);
  static void AdvanceFade(AnimationState& state, float seconds);

  Array<Ref<AnimationClip>> _clips;
  std::string _defaultClip;
  Array<Ref<AnimationState>> _states;
};

}  // namespace Engine
