/*
 * Provides shared parts of the gacha performance: clips and timelines that a tap can cut short,
 * post effects applied while something plays, and texts that animate. The clip and timeline
 * players show themselves, reset the tap detector on their object if there is one, wait for the
 * end or a tap, and hide again. The detector raises a flag in Update that stays up until a reset,
 * so these players reset it before they wait. The effect applier draws through the current
 * effect's material and keeps its values up to date.
 */
#include "game/gacha/animation/gacha_animation_pieces.h"

#include <algorithm>
#include <cmath>

#include "engine/async/waits.h"
#include "engine/input/input.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/text/text.h"
#include "engine/ui/event_system.h"
#include "game/app/sound/sound_player.h"
#include "game/gacha/animation/kinetic_typo.h"
#include "pumice/sound/cri_utility.h"

namespace Game {

REGISTER(GachaAnimationTapArea);
REGISTER(GachaAnimationTapDetector);
REGISTER(GachaAnimationCommonAnimation, _animation);
REGISTER(GachaAnimationCommonPlayable, _director);
REGISTER(GachaAnimationPostEffect, _effectMaterial);
REGISTER(GachaAnimationPostEffectApplier, _pass);
REGISTER(KineticTypoPlayer, _durationText, _startDelay, _isLoop, _loopInterval, _playOnEnable);
REGISTER(GachaAnimationFlavorText, _flavor, _textAnimation);
REGISTER(GachaAnimationGraphicFadeOut, _animation, _resetTargets, GoNext);

// A cancellation is swallowed only when this token asked for it; Result passes any other
// cancellation or failure on to the caller.
Task<> Quietly(Task<> task, CancellationToken token) {
  const auto ended = co_await task.Settled();
  if (ended.IsCanceled() && token.IsCancellationRequested()) co_return;
  ended.Result();
}

// Gives the hue as a share of the circle, from 0 up to 1. Pure blue gives (0 + 4) / 6 = 0.667; red
// 1 with blue 0.5 gives -0.5 / 6, which wraps to about 0.917. Greys have no range to divide by and
// give 0.
float HueOf(Color color) {
  const float max = std::max({color.r, color.g, color.b});
  const float min = std::min({color.r, color.g, color.b});
  const float range = max - min;
  if (range <= 0) return 0;
  float hue = 0;
  if (max == color.r) {
    hue = std::fmod((color.g - color.b) / range, 6.0f);
  } else if (max == color.g) {
    hue = (color.b - color.r) / range + 2;
  } else {
    hue = (color.r - color.g) / range + 4;
  }
  hue /= 6;
  return hue < 0 ? hue + 1 : hue;
}

Task<> SpeakAsync(AudioPlayer& player, const Ref<CueSheet>& voices) {
  // Without voices the wait still lasts a set time, so a message timed by it does not vanish at
  // once.
  if (!voices) return Delay(SilentMessageSeconds);
  player.SetCue(voices, 0);
  return CriUtility::WaitFinishedAsync(player.Start());
}

void GachaAnimationTapDetector::Update() {
  if (!Input::PrimaryDown()) return;
  const Ref<GameObject> taker = EventSystem::PressTargetAt(Input::PointerPosition());
  // A press that lands on another control is not a tap here; one on nothing or on a tap area is.
  if (!taker || taker->GetComponent<GachaAnimationTapArea>()) _isTapped = true;
}

Task<> GachaAnimationTapDetector::WaitTapped() {
  co_await WaitUntil([this] { return _isTapped; });
}

void GachaAnimationCommonAnimation::Awake() { _tapDetector = GetComponent<GachaAnimationTapDetector>(); }

Task<> GachaAnimationCommonAnimation::PlayAsync() {
  SetActive(true);
  Task<> clip = _skip.Play(_animation);
  if (_tapDetector) {
    _tapDetector->Reset();
    co_await WhenAny(clip, _skip.WaitUntil([this] { return _tapDetector->IsTapped(); }));
  } else {
    co_await clip;
  }
  SetActive(false);
}

void GachaAnimationCommonPlayable::Awake() { _tapDetector = GetComponent<GachaAnimationTapDetector>(); }

void GachaAnimationCommonPlayable::PreparePlayable() {
  _director->SetTime(0);
  _director->Play();
  _director->Pause();
}

Task<> GachaAnimationCommonPlayable::PlayAsync() {
  SetActive(true);
  _director->SetTime(0);
  Task<> timeline = _skip.Play(_director);
  if (_tapDetector) {
    _tapDetector->Reset();
    co_await WhenAny(timeline, _skip.WaitUntil([this] { return _tapDetector->IsTapped(); }));
  } else {
    co_await timeline;
  }
  _director->Stop();
  SetActive(false);
}

const Ref<Material>& GachaAnimationPostEffect::EffectMaterial() {
  // The copy is made once, so an effect writes its values to its own material and leaves the
  // assigned one unchanged.
  if (!_materialCache) _materialCache = _effectMaterial->Clone();
  return _materialCache;
}

void GachaAnimationPostEffectApplier::SetCurrentEffect(Ref<GachaAnimationPostEffect> effect) {
  _currentEffect = std::move(effect);
  if (IsActiveAndEnabled()) Apply();
}

Task<> GachaAnimationPostEffectApplier::ApplyWhileAsync(Ref<GachaAnimationPostEffect> effect, Task<> play) {
  SetCurrentEffect(std::move(effect));
  SetEnabled(true);
  // Settled holds back a failure or cancellation until the applier is switched off; Result then
  // passes it on.
  const auto played = co_await std::move(play).Settled();
  SetEnabled(false);
  played.Result();
}

void GachaAnimationPostEffectApplier::Apply() {
  // Without an effect there is nothing to draw through; the stage shows as it is.
  _pass->SetActive(static_cast<bool>(_currentEffect));
  if (!_currentEffect) return;
  _currentEffect->UpdateMaterial();
  _pass->SetMaterial(_currentEffect->EffectMaterial());
}

void GachaAnimationPostEffectApplier::LateUpdate() {
  if (_currentEffect) _currentEffect->UpdateMaterial();
}

void KineticTypoPlayer::OnEnable() {
  if (!_playOnEnable) return;
  if (!_source) _source.emplace();
  PlayAsync(_source->Token()).Forget();
}

void KineticTypoPlayer::OnDisable() {
  if (!_source) return;
  _source->Cancel();
  // Dropping the cancelled source lets the next OnEnable make a fresh one, whose token is not
  // already cancelled.
  _source.reset();
}

void KineticTypoPlayer::Initialize() {
  // Runs once, from whichever of PlayAsync and ChangeTextColors comes first, so colours can be set
  // before the first play.
  if (std::exchange(_isInitialized, true)) return;
  _animation = GetComponentInChildren<KineticTypo::KineticTypoAnimationBase>(true);
  if (!_text) _text = GetComponent<Text>();
  _animation->SetTMP_Text(_text);
  _animation->SetDurationText(_durationText);
}

Task<> KineticTypoPlayer::PlayAsync(CancellationToken token) {
  Initialize();
  // Hidden through the start delay, so the text does not stand there still before its animation
  // begins.
  _text->SetEnabled(false);
  co_await Delay(_startDelay, token);
  SetActive(true);
  _text->SetEnabled(true);
  while (true) {
    co_await _animation->PlayAsync(token);
    if (!_isLoop) co_return;
    co_await Delay(_loopInterval, token);
  }
}

void KineticTypoPlayer::ChangeTextColors(Color color) {
  Initialize();
  _animation->ChangeTextColors(color);
}

Task<> GachaAnimationFlavorText::PlayAsync() {
  // The fade that ended the last message left it clear.
  _flavor->SetAlpha(1);
  _flavor->SetActive(true);
  _textAnimation->SetTotalDuration(TotalDuration);
  co_await _textAnimation->PlayAsync({});
}

Task<> GachaAnimationGraphicFadeOut::PlayAsync() {
  // Lowered before the animation restarts, so that a flag left up by an earlier run does not end
  // this one at once.
  _canGoNext = false;
  _animation->Restart();
  SoundPlayer::Play(OutgameSE::GachaCardGet4);
  co_await WaitUntil([this] { return _canGoNext; });
  _animation->Stop();
}

void GachaAnimationGraphicFadeOut::OnDisable() {
  _animation->Stop();
  for (const auto& target : _resetTargets) target->SetAlpha(0);
}

}  // namespace Game
