/*
 * Small components that steer the animation on their own object, and two functions that reset one
 * or choose its clip. They keep little state: the sequencer a clip counter, the time keeper a
 * time. The rest is read from and written to the animation's states.
 */
#include "game/ui/widgets/animation_helpers.h"

#include "engine/async/time.h"
#include "game/app/sound/sound_player.h"
#include "pumice/extensions/animation_extensions.h"

namespace Game {
namespace {

// Sampling poses the object from the enabled states by weight, so the state is enabled at full
// weight and time 0 first.
void ShowFirstPose(Animation& animation) {
  const auto state = animation.State();
  state->IsEnabled = true;
  state->Weight = 1;
  state->Time = 0;
  animation.Sample();
}

}  // namespace

REGISTER(AnimationSequencer);
REGISTER(AnimationInitializer);
REGISTER(AnimationSynchronizer);
REGISTER(AnimationTimeKeeper);
REGISTER(AnimationEventReceiver, Invoke, PlaySE, SetDisable);

void AnimationSequencer::OnFieldsChanged() {
  if (const auto animation = GetComponent<Animation>()) animation->SetPlayAutomatically(false);
}

bool AnimationSequencer::Play(std::optional<int> index) {
  // A given index also moves the counter: after Play(2), a plain Play continues with clip 3.
  if (index) _currentStateIndex = *index;
  const auto animation = GetComponent<Animation>();
  // The counter does not wrap round. Once past the last clip, each plain call returns false until
  // an index is given.
  if (_currentStateIndex >= animation->States().Count()) return false;
  animation->Restart(animation->States()[_currentStateIndex++]->Name());
  return true;
}

Task<> AnimationSequencer::PlayAsync(std::optional<int> index) {
  if (Play(index)) co_await WaitFinishedAsync(GetComponent<Animation>());
}

void AnimationInitializer::Start() {
  const auto animation = GetComponent<Animation>();
  if (animation->IsPlaying()) return;
  ShowFirstPose(*animation);
  // Showing the pose enabled the state; it stays enabled only if the clip is meant to play by
  // itself.
  animation->State()->IsEnabled = animation->PlaysAutomatically();
}

void AnimationSynchronizer::Update() { GetComponent<Animation>()->State()->Time = Time::Now(); }

void AnimationTimeKeeper::OnEnable() { GetComponent<Animation>()->States().First()->Time = _time; }

// Noted every frame, so that the last value before the object is switched off is there for
// OnEnable.
void AnimationTimeKeeper::LateUpdate() { _time = GetComponent<Animation>()->States().First()->Time; }

void AnimationEventReceiver::PlaySE(OutgameSE sound) { SoundPlayer::Play(sound); }

void RewindAndStop(const Ref<Animation>& animation) {
  if (animation->IsPlaying()) {
    animation->Rewind();
    animation->Sample();
  } else {
    ShowFirstPose(*animation);
  }
  // Stopping comes last, after the first pose has been sampled.
  animation->Stop();
}

void SetClipIndex(const Ref<Animation>& animation, int index) {
  const auto& states = animation->States();
  if (index >= 0 && index < states.Count()) animation->SetDefaultClip(states[index]->Name());
}

}  // namespace Game
