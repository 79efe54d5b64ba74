/*
 * Drives a figure by playing named clips, swapping its sprite and queuing delayed method calls.
 * LoadAsync fetches the pictures for a cloth id and ChangePose picks one of them by pose. A move
 * with a follow-up, such as PlayLong or PlayGood, puts it in _taskList through Schedule, and
 * Update runs it once its time has passed. Stopping a move therefore also means taking back its
 * queued steps, or a late one would start a motion that has already ended.
 */
#include "game/live/stage/club_character.h"

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "game/live/stage/animation_layer_config.h"
#include "pumice/helpers/task_helper.h"

namespace Game {
namespace {

/// Half of the twirl, at which she is seen edge on and the picture can change.
constexpr float TransitionSeconds = 5.f / 12;
constexpr float LongStartSeconds = 1.f / 6;
constexpr float DanceEndPhase = 0.995f;

}  // namespace

REGISTER(ClubCharacter, _isDj, _renderer, _animation, _layerConfig, _shadow, _body);

void ClubCharacter::Awake() { _layerConfig->Apply(*_animation); }

void ClubCharacter::Update() {
  // The shadow shrinks as the body rises: full size at height 0, half size at height 1.
  _shadow->SetLocalScale(1 - 0.5f * _body->LocalPosition().y);
  // Runs backwards and removes an entry before calling it, so an action may schedule itself again:
  // the new entry lands behind the index and waits for a later Update.
  for (int index = _taskList.Count() - 1; index >= 0; --index) {
    if (_taskList[index].Time < Time::Now()) (this->*_taskList.RemoveAt(index).Run)();
  }
}

void ClubCharacter::Schedule(float delay, Action action) { _taskList.Add({Time::Now() + delay, action}); }

void ClubCharacter::Unschedule(Action action) {
  _taskList.RemoveAll([action](const ScheduledAction& task) { return task.Run == action; });
}

Task<> ClubCharacter::LoadAsync(int clothId, Card::SDPose pose) {
  // The new id is stored before the load, so that a slower, earlier load can see it was overtaken.
  // Asking again for a cloth that is already loaded just changes the pose.
  if (std::exchange(_clothId, clothId) != clothId || _sprites.IsEmpty()) {
    _sprites.Clear();
    if (clothId != 0) {
      const auto sprites = co_await Card::LoadSDSpriteAllAsync(clothId, _isDj);
      // Someone else has been asked for meanwhile.
      if (_clothId != clothId) co_return;
      _sprites = sprites;
    }
  }
  _shadow->SetActive(_sprites.Any());
  ChangePose(pose);
  _renderer->SetColor(Color::White);
}

void ClubCharacter::ChangePose(Card::SDPose pose) {
  _currentPose = pose;
  _renderer->SetSprite(_sprites.ElementAtOrDefault(ToInt(pose)));
}

Task<> ClubCharacter::FadeAsync(float alpha, float duration) {
  // The starting alpha is read when the fade is asked for, so it goes on from whatever is showing.
  return SetIntervalAsync(duration, [renderer = _renderer, from = _renderer->Alpha(), alpha](float share) {
    renderer->SetAlpha(Lerp(from, alpha, share));
  });
}

void ClubCharacter::PlayIdle() {
  _animation->Stop();
  _animation->Play("Idle");
  // A random starting point keeps several figures from swaying in step.
  _animation->State("Idle")->SetNormalizedTime(Random::Value());
}

void ClubCharacter::PlayRhythm() { _animation->Restart("Rhythm"); }

void ClubCharacter::PlayTap() { _animation->Restart("Jump"); }

void ClubCharacter::Spin() { _animation->Restart("Spin"); }

void ClubCharacter::PlayLong() {
  _animation->Restart("Long_s");
  Schedule(LongStartSeconds, &ClubCharacter::StartLongLoop);
}

void ClubCharacter::StartLongLoop() { _animation->Restart("Long_m"); }

void ClubCharacter::StopLongLoop() {
  // A hold released within LongStartSeconds still has its loop queued, which would otherwise start
  // over the ending clip.
  Unschedule(&ClubCharacter::StartLongLoop);
  _animation->Stop("Long_m");
}

void ClubCharacter::StopLong(bool isSuccess) {
  StopLongLoop();
  _animation->Restart(isSuccess ? "Long_e" : "Long_b");
}

void ClubCharacter::PlayFinish(Card::SDPose pose) {
  _taskList.Clear();
  ChangePose(pose);
  // Idle comes first, because its Stop would cut off the ending clip.
  PlayIdle();
  _animation->Restart("Long_e");
}

void ClubCharacter::PlayGood() {
  _animation->Restart("Transition");
  Schedule(TransitionSeconds, &ClubCharacter::TakeGoodPose);
  Schedule(2 * TransitionSeconds, &ClubCharacter::StartDance);
}

void ClubCharacter::StartDance() {
  _animation->Restart("Good");
  _animation->State("Good")->Speed = 1;
}

void ClubCharacter::StopGood(Card::SDPose pose) {
  // A miss in the middle of the twirl must not be followed by the dance.
  Unschedule(&ClubCharacter::TakeGoodPose);
  Unschedule(&ClubCharacter::StartDance);
  _animation->Stop("Good");
  ChangePose(pose);
}

void ClubCharacter::SetAnimationTime(float normalizedTime) {
  _animation->State("Good")->SetNormalizedTime(normalizedTime);
}

void ClubCharacter::FadeOutGood() {
  // Taking back a queued SlowDance as well keeps repeated calls from slowing the dance through two
  // chains at once.
  Unschedule(&ClubCharacter::StartDance);
  Unschedule(&ClubCharacter::SlowDance);
  Schedule(0, &ClubCharacter::SlowDance);
}

void ClubCharacter::SlowDance() {
  // Also ends a chain whose step was still queued when StopGood stopped the clip.
  if (!_animation->IsPlaying("Good")) return;
  const auto dance = _animation->State("Good");
  // She is upright at a quarter and at three quarters of the clip.
  const float phase = Repeat(2 * dance->NormalizedTime() + 0.5f, 1);
  if (phase >= DanceEndPhase) return _animation->Stop("Good");
  // Halfway through the clip the phase is 0.5 and the speed 0.75. Near phase 1 the speed nears 0,
  // so without the cut at DanceEndPhase the dance would creep on without reaching upright.
  dance->Speed = 1 - phase * phase;
  Schedule(0, &ClubCharacter::SlowDance);
}

void ClubCharacter::StopLoopAnimations() {
  StopLongLoop();
  FadeOutGood();
}

}  // namespace Game
