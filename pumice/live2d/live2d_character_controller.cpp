/*
 * Runs one character by passing each request to a helper: the cross fader for her picture on the
 * canvas, the model's animator for motions, face and mouth, and the voice player for sound.
 * Initialize must come first, since it sets the references that the other methods use. Position,
 * scale and opacity belong to the display picture, not to the model. An animation text becomes a
 * queue, and the end of each motion starts the next piece.
 */
#include "pumice/live2d/live2d_character_controller.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/model/character_model.h"
#include "engine/render/image.h"
#include "pumice/live2d/live2d_character_lip_sync_input.h"
#include "pumice/sound/single_acb_player.h"

namespace Pumice::Addons::Live2D {
namespace {

constexpr char DefaultName[] = "default";
constexpr char DefaultMotion[] = "idle_01";
constexpr char DefaultExpression[] = "E_normal";
constexpr float AutoLipSyncSpeed = 8;

bool IsExpressionless(const std::string& motion) { return motion.ends_with("_E"); }

// A speed of 0 means no time at all and avoids a division by zero. A move of 600 units at 2000 a
// second takes 0.3 seconds.
float SecondsFor(float distance, float speed) { return speed == 0 ? 0 : std::abs(distance) / speed; }

}  // namespace

REGISTER(Live2DCharacterController);

void Live2DCharacterController::Initialize(const std::string& voiceCueSheetName) {
  _model = GetComponent<CharacterModel>();
  _crossFader = GetGameObject()->GetOrAddComponent<Live2DCharacterCrossFader>();
  _lipSyncInput = GetGameObject()->GetOrAddComponent<Live2DCharacterLipSyncInput>();
  _voicePlayer = New<Pumice::VoicePlayer>(voiceCueSheetName);
  // The voice player must exist by now, because the lip sync input is given it here.
  _lipSyncInput->Initialize(_voicePlayer);
  _model->OnMotionEnded().Subscribe(this, [this](const std::string&) { OnMotionEnded(); });
}

RectTransform* Live2DCharacterController::Display() const { return _crossFader->CharaDisplay()->GetRectTransform(); }

Task<> Live2DCharacterController::ShowAsync(float fadeTime) {
  SetActive(true);
  // A fade always starts from invisible, even if she was in view. Without a fade the opacity is
  // set to 1 here, as FadeAsync changes nothing for a time of 0.
  _crossFader->SetOpacity(fadeTime > 0 ? 0 : 1);
  return _crossFader->FadeInAsync(fadeTime);
}

Task<> Live2DCharacterController::HideAsync(float fadeTime, bool destroyAfterHiding, CancellationToken token) {
  // Without a fade she is switched off at once and her opacity is left alone; ShowAsync sets it
  // anew.
  if (fadeTime > 0) {
    co_await _crossFader->FadeOutAsync(fadeTime);
    // She may have been shown again meanwhile.
    if (token.IsCancellationRequested() || IsDestroyed() || _crossFader->Opacity() > 0) co_return;
    // Cleared only after the fade, so that her face does not change while she can still be seen.
    _model->Animator().ClearExpression();
  }
  SetActive(false);
  if (destroyAfterHiding) DestroyObject();
}

float Live2DCharacterController::PositionX() const { return Display()->AnchoredPosition().x; }

float Live2DCharacterController::PositionY() const { return Display()->AnchoredPosition().y; }

void Live2DCharacterController::SetPositionX(float x) { Display()->SetAnchoredPosition({x, PositionY()}); }

void Live2DCharacterController::SetPositionY(float y) { Display()->SetAnchoredPosition({PositionX(), y}); }

Task<> Live2DCharacterController::MoveToAsync(float x, float speed, Ease ease) {
  return Tween::AnchoredMoveX(_crossFader->CharaDisplay(), x, SecondsFor(x - PositionX(), speed)).SetEase(ease);
}

Task<> Live2DCharacterController::ScaleToAsync(float scale, float speed, Ease ease) {
  // Speed is in scale units a second, measured on x alone: from 1 to 1.5 at a speed of 1 takes 0.5
  // seconds.
  const float seconds = SecondsFor(scale - Display()->LocalScale().x, speed);
  return Tween::Scale(_crossFader->CharaDisplay(), scale, seconds).SetEase(ease);
}

// Empty text leaves the current animation running. Other text replaces the queue, so pieces still
// waiting are dropped. Blinking is off until the queue has run out.
void Live2DCharacterController::PlayAnimation(const std::string& animation, bool returnToDefault) {
  if (animation.empty()) return;
  _model->Animator().SetBlinks(false);
  _animationQueue = Split(animation, ",");
  if (returnToDefault) _animationQueue.Add("default@default");
  PlayAnimationCore(_animationQueue.RemoveFirst());
}

// "a_E@b" plays motion a_E with expression b, while "a@b" plays motion a with the default
// expression, because a does not end in "_E".
void Live2DCharacterController::PlayAnimationCore(const std::string& piece) {
  const Array<std::string> names = Split(piece, "@");
  const std::string motion = names.FirstOrDefault();
  // When the motion cannot be played, her expression stays as it is and blinking returns.
  if (!_model->Animator().PlayMotion(motion == DefaultName ? DefaultMotion : motion)) {
    _model->Animator().SetBlinks(true);
    return;
  }
  PlayExpression(IsExpressionless(motion) ? names.ElementAtOrDefault(1) : DefaultName);
}

void Live2DCharacterController::OnMotionEnded() {
  if (_animationQueue.Any()) {
    PlayAnimationCore(_animationQueue.RemoveFirst());
  } else {
    _model->Animator().SetBlinks(true);
  }
}

void Live2DCharacterController::PlayExpression(const std::string& name) {
  _model->Animator().SetExpression(name == DefaultName ? DefaultExpression : name);
}

Array<std::string> Live2DCharacterController::GetAllMotions(bool includesExpressionless, bool includesLooping) const {
  Array<std::string> names;
  for (const ModelMotion& motion : _model->Rig().Motions) {
    // With both flags false, what remains are the motions that neither loop nor end in "_E".
    if ((includesLooping || !motion.Loops) && (includesExpressionless || !IsExpressionless(motion.Name))) {
      names.Add(motion.Name);
    }
  }
  return names;
}

Array<std::string> Live2DCharacterController::Expressions() const {
  return _model->Rig().Expressions.Select([](const ModelExpression& expression) { return expression.Name; });
}

Playback Live2DCharacterController::PlayVoice(const std::string& cueName, bool isLipSync) {
  _lipSyncInput->SetEnabled(isLipSync);
  // With the input off nothing would close the mouth, so it is shut here.
  if (!isLipSync) _model->Animator().SetMouthOpening(0);
  return _voicePlayer->Play(cueName);
}

void Live2DCharacterController::StopVoice() { _voicePlayer->Stop(); }

void Live2DCharacterController::TogglePause(bool isPause) { _voicePlayer->TogglePause(isPause); }

void Live2DCharacterController::SetVolume(float volume) { _voicePlayer->SetVolume(volume); }

// The chatter and the lip sync input both drive the mouth, so one is switched off when the other
// goes on. Turning the chatter off also closes the mouth it may have left open.
void Live2DCharacterController::SetAutoLipSync(bool isOn) {
  _model->Animator().SetChatterSpeed(isOn ? AutoLipSyncSpeed : 0);
  _lipSyncInput->SetEnabled(!isOn);
  if (!isOn) _model->Animator().SetMouthOpening(0);
}

void Live2DCharacterController::SetRmsGetter(std::function<float()> getter) {
  _lipSyncInput->RmsGetter = std::move(getter);
}

void Live2DCharacterController::OnDestroy() {
  // The player is null if she is destroyed before Initialize.
  if (_voicePlayer) _voicePlayer->Stop();
}

}  // namespace Pumice::Addons::Live2D
