/*
 * Plays the clips of the fever's show and moves its gauge. Show activates a piece and allows it
 * one ending; Finish and Fail both go through End, where the first to come wins until the next
 * Show.
 */
#include "game/live/fever/fever_animations.h"

#include "engine/ui/slider.h"

namespace Game {
namespace {

/// Of the way that is left, each frame.
constexpr float GaugeCatchUp = 0.1f;

}  // namespace

REGISTER(FeverAnimationBase, _animation, HideImmediate);
REGISTER(FeverGauge, _progress);
REGISTER(FeverCharacterCutin, _portrait);
REGISTER(FeverFullChargeAnimation);

void FeverAnimationBase::Show() {
  _isFinished = false;
  SetActive(true);
  _animation->Restart("Show");
}

void FeverAnimationBase::End(const char* clip) {
  // The flag is set only while the piece is active, so ending a hidden piece neither plays a clip
  // nor uses up its ending.
  if (IsActiveInHierarchy() && !std::exchange(_isFinished, true)) _animation->Restart(clip);
}

void FeverGauge::Show() {
  Base::Show();
  _progress->SetValue(0);
}

// Towards a target of 1, the fill goes from 0 to 0.1, then 0.19, then 0.271.
void FeverGauge::Update() { _progress->SetValue(Lerp(_progress->Value(), _targetProgress, GaugeCatchUp)); }

void FeverCharacterCutin::SetSprite(const Ref<Sprite>& sprite) {
  _portrait->SetSprite(sprite);
  _portrait->SetEnabled(sprite != nullptr);
}

void FeverCharacterCutin::Shrink(float scale) {
  RectTransform& rect = *GetRectTransform();
  rect.SetSize(rect.Size() * scale);
  _portrait->GetTransform()->SetLocalScale({scale, scale, 1});
}

void FeverFullChargeAnimation::Begin() { _animation->Restart("Begin"); }

}  // namespace Game
