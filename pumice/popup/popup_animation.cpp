/*
 * Plays a popup's opening and closing motion and limits the height of its window. The base class
 * wraps the motion that a derived class supplies in the playing and active flags and a raycast
 * block, and releases both once the motion has ended. The height limit is worked out anew each
 * frame.
 */
#include "pumice/popup/popup_animation.h"

#include "engine/animation/tween.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layout_group.h"

namespace Pumice {

REGISTER(PopupAnimationBase, _canvasGroup);
REGISTER(ScalePopupAnimation, _showMotion, _hideMotion, _smallScale);
REGISTER(PopupSizeAdjuster, _contentFrame, _maxWindowSize);

Task<> PopupAnimationBase::PlayPopupMotionAsync(bool isOpen) {
  // Set before the first wait, because Popup::Update destroys a popup that nothing holds while its
  // animation is inactive.
  _isPlaying = _isActive = true;
  if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
  // Activates every parent too, since an object under an inactive parent stays inactive.
  for (Ref<GameObject> object = GetGameObject(); object; object = object->Parent()) object->SetActive(true);

  co_await PlayMotionAsync(isOpen);

  if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(true);
  _isPlaying = false;
  _isActive = isOpen;
}

Task<> ScalePopupAnimation::PlayMotionAsync(bool isOpen) {
  const PopupMotion motion = isOpen ? _showMotion : _hideMotion;
  Tween::KillAll(this);
  if (_canvasGroup) {
    Tween::KillAll(_canvasGroup);
    Tween::Fade(_canvasGroup, isOpen ? 1 : 0, motion.Duration).SetUnscaled();
  }
  return Tween::Scale(this, isOpen ? 1 : _smallScale, motion.Duration)
      .From(isOpen ? _smallScale : 1)
      .SetEase(motion.TweenEaseType)
      .SetUnscaled();
}

void PopupSizeAdjuster::LateUpdate() {
  const Ref<Canvas> canvas = Canvas::RootAbove(*this);
  const float screen = canvas ? canvas->GetRectTransform()->Height() : CanvasScaler::StandardResolution.y;
  // A screen 200 units above the standard height raises the default limit from 1000 to 1200; a
  // shorter one adds 0.
  const float spare = std::max(0.0f, screen - CanvasScaler::StandardResolution.y);
  _contentFrame->GetGameObject()->GetOrAddComponent<LayoutElement>()->SetMaxHeight(_maxWindowSize.y + spare);
}

}  // namespace Pumice
