/*
 * Wraps a separately loaded content component in a full-screen frame and fades the two in and out
 * together. The creator loads the content by its class name, instantiates the frame and joins them
 * in `SetContent`; from then on the content reaches the frame through `_popup`. Showing and hiding
 * are both announced to `PopupObserver`, and hiding ends by destroying the frame.
 */
#include "game/ui/popup/full_screen_popup.h"

#include "engine/render/canvas.h"
#include "game/app/android_back_key.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/popup/popup_observer.h"

namespace Game {
namespace {

constexpr float FadeSeconds = 0.3f;

}  // namespace

REGISTER(FullScreenPopup, _canvasGroup, _title, _closeButton, _line, _contentContainer, _canvasScaler);
REGISTER(FullScreenPopupContentBase);

void FullScreenPopup::Awake() {
  AddSE(OnClose(), OutgameSE::Cancel).Subscribe(this, [this] { return HideAsync(); });
}

Task<> FullScreenPopup::ShowAsync(bool hasCloseButton, std::optional<float> lineShrink) {
  SwapScreenResolution(_canvasScaler);
  _closeButton->SetActive(hasCloseButton);
  // A given shrink wins even without a close button; otherwise it is 105 with the button and 0
  // without.
  const float shrink = lineShrink.value_or(hasCloseButton ? ShrinkWithCloseButton : 0);
  _line->SetOffsets(_line->OffsetMin(), _line->OffsetMax() - Vector2{shrink, 0});
  if (hasCloseButton) AndroidBackKey::RegisterClickCallback(_closeButton);

  PopupObserver::Instance().OnShowPopup.OnNext(this);
  Tween::Fade(_canvasGroup, 1, FadeSeconds).SetUnscaled();
  return {};
}

Task<> FullScreenPopup::HideAsync() {
  const auto block = InputBlockController::BlockWhileHeld();
  // A close within the 0.3 seconds of the fade-in would otherwise leave two tweens pulling the
  // same alpha in opposite directions.
  Tween::KillAll(_canvasGroup);
  co_await Tween::Fade(_canvasGroup, 0, FadeSeconds).SetUnscaled();
  PopupObserver::Instance().OnHidePopup.OnNext(this);
  DestroyObject();
}

Observable<> FullScreenPopup::OnClose() const { return _closeButton->OnClick(); }

void FullScreenPopup::SetTitle(std::string title) { _title->SetText(std::move(title)); }

void FullScreenPopup::SetTitleActive(bool isActive) { SetActiveFromParent(_title, isActive); }

void FullScreenPopup::SetContent(const Ref<FullScreenPopupContentBase>& content) {
  content->Initialize(this);
  content->GetGameObject()->SetParent(_contentContainer);
}

Task<> FullScreenPopupContentBase::ShowAsync(bool hasCloseButton, std::optional<float> lineShrink) {
  return _popup->ShowAsync(hasCloseButton, lineShrink);
}

// The frame is held weakly, so a hide that comes after the content is destroyed is cancelled
// before `_popup` is touched.
Task<> FullScreenPopupContentBase::HideAsync() { return IsDestroyed() ? Task<>::Canceled() : _popup->HideAsync(); }

Ref<FullScreenPopupContentBase> FullScreenPopupCreator::Create(const Type& type) {
  const auto object = Resources::Load("Popup/Content/" + type.Name())->CloneDetached();
  const auto content = object->GetComponent<FullScreenPopupContentBase>();
  // Checked before the frame is instantiated, so a wrong template leaves no empty frame on screen.
  if (!content) throw InvalidCastError(type.Name() + " is not the root of its template");
  Resources::Instantiate<FullScreenPopup>("Popup/FullScreenPopup")->SetContent(content);
  return content;
}

}  // namespace Game
