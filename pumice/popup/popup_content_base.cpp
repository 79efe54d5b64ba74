/*
 * Runs a popup's content from showing to destruction, by way of the frame that Initialize stored.
 * Input is blocked while either motion plays, and the observer hears of the frame before it opens
 * and after it has closed. Frame is the common way to the popup and cancels flows that outlive the
 * content.
 */
#include "pumice/popup/popup_content_base.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup.h"
#include "pumice/popup/popup_animation.h"
#include "pumice/popup/popup_observer.h"

namespace Pumice {

REGISTER(PopupContentBase);

void PopupContentBase::Initialize(const Ref<Popup>& frame) { _popup = frame; }

Task<> PopupContentBase::ShowAsync() {
  const auto block = InputBlockController::BlockWhileHeld();
  PopupObserver::Instance().OnShowPopup.OnNext(Frame());
  co_await Frame()->PopupAnimation()->PlayPopupMotionAsync(true);
}

Task<> PopupContentBase::HideAsync() {
  // The task is kept, so however often this is called the motion, the destruction and OnHide
  // happen once.
  if (!_hiding) _hiding = CloseAsync();
  return *_hiding;
}

Task<> PopupContentBase::CloseAsync() {
  const auto frame = Frame();
  auto block = InputBlockController::BlockWhileHeld();
  co_await frame->PopupAnimation()->PlayPopupMotionAsync(false);
  PopupObserver::Instance().OnHidePopup.OnNext(frame);
  frame->DestroyObject();
  // Released before the callback, so that OnHide does not run under this block.
  block.Dispose();
  // Emptied before the call, so the callback is held by a local while it runs and may set OnHide
  // anew.
  if (const auto onHide = std::exchange(OnHide, nullptr)) onHide();
}

void PopupContentBase::SetOutSideInteractable(bool isInteractable) {
  Frame()->SetOutSideButtonInteractable(isInteractable);
}

Task<> PopupContentBase::OnClickOutSideAsync() { return Frame()->OnClickOutSideAsync(); }

Task<Ref<ButtonElement>> PopupContentBase::AddBottomButtonAsync() {
  return CreateComponentToBottomAreaAsync<ButtonElement>();
}

Ref<Popup> PopupContentBase::Frame() const {
  if (IsDestroyed()) throw OperationCanceled();
  return _popup.Lock();
}

Ref<Component> PopupContentBase::CreateComponent(const Type& element, const ObjectRef& parent) {
  if (IsDestroyed()) throw OperationCanceled();
  return Instantiate(Resources::Load("Popup/Element/" + element.Name())->GetComponent(element), parent ? parent : this);
}

ObjectRef PopupContentBase::BottomArea() const { return Frame()->BottomButtonContainer(); }

}  // namespace Pumice
