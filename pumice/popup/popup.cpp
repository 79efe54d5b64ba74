#include "pumice/popup/popup.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "pumice/popup/popup_animation.h"
#include "pumice/popup/popup_content_base.h"

namespace Pumice {

REGISTER(Popup, _headerArea, _contentContainer, _popupAnimation, _outSideButton, _bottomButtonContainer);

void Popup::SetOutSideButtonInteractable(bool isInteractable) { _outSideButton->SetInteractable(isInteractable); }

Task<> Popup::OnClickOutSideAsync() const { return _outSideButton->OnClick().FirstAsync(); }

void Popup::SetContent(const Ref<PopupContentBase>& content) {
  content->Initialize(this);
  content->GetGameObject()->SetParent(_contentContainer);
  _content = content;
}

// A flow that fails before it shows its popup would leave an invisible frame that swallows every touch. Such a popup
// is held by nothing but its own object, so nobody can show it any more.
void Popup::Update() {
  if (_content && !_popupAnimation->IsActive() && _content.Untyped()->ReferenceCount() == 1) DestroyObject();
}

}  // namespace Pumice
