/*
 * Runs three animations of the story screen. The title card is held by setting the speed of its
 * animation states to 0 and released by setting it to 1, so it goes on from where it stood. The
 * other two start a tween afresh whenever they are enabled.
 */
#include "game/story/adv_animations.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"

namespace Game {

void ADVTitleAnimation::Awake() {
  if (!_animation) _animation = GetComponent<Animation>();
  if (_unpauseButton) _unpauseButton->OnClick().Subscribe(this, [this] { Unpause(); });
}

void ADVTitleAnimation::Pause() {
  if (!AllowPause || !_animation) return;
  for (const auto& state : _animation->States()) state->Speed = 0;
  _isBeingPaused = true;
}

void ADVTitleAnimation::Unpause() {
  // Clears the flag even without an animation. A tap while nothing is held leaves the speeds
  // alone.
  if (!std::exchange(_isBeingPaused, false) || !_animation) return;
  for (const auto& state : _animation->States()) state->Speed = 1;
}

void ADVAutoIndicatorAnimation::OnEnable() {
  const auto group = GetGameObject()->GetOrAddComponent<CanvasGroup>();
  // The fade loops forever, so the one from an earlier enabling must end before another starts;
  // alpha may have stopped midway and is set back to 1.
  Tween::KillAll(group);
  group->SetAlpha(1);
  Tween::Fade(group, 0, _fadeDuration).SetEase(_easeType).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void ADVMessageWindowAnimation::OnEnable() {
  const Ref<Object> rect(GetRectTransform());
  Tween::KillAll(rect);
  GetRectTransform()->SetLocalScale(0);
  Tween::Scale(rect, 1, _animationTime).SetEase(Ease::OutBack);
}

REGISTER(ADVTitleAnimation, _unpauseButton, _animation, Pause, Unpause);
REGISTER(ADVAutoIndicatorAnimation, _fadeDuration, _easeType);
REGISTER(ADVMessageWindowAnimation, _animationTime);

}  // namespace Game
