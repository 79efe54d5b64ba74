/*
 * Fills new popup elements from the values kept in their builders; BuildAsync calls OnLoad after
 * it has set Element.
 */
#include "pumice/popup/element_builders.h"

#include "engine/render/image.h"
#include "engine/text/text.h"

namespace Pumice {

void ButtonElement::Builder::OnLoad(const Ref<PopupContentBase>& popup) {
  if (_text) Element->SetText(*_text);
  // The action and the flag are copied, so the button does not need its builder afterwards. The
  // action runs before hiding starts, and the hiding is not awaited.
  Element->OnClick().Subscribe(popup, [popup, onClick = _onClick, isHide = _isHide] {
    if (onClick) onClick(popup);
    if (isHide) popup->HideAsync().Forget();
  });
}

void ImageElement::Builder::OnLoad(const Ref<PopupContentBase>&) { Element->GetImage()->SetSprite(_sprite); }

void TextElement::Builder::OnLoad(const Ref<PopupContentBase>&) { Element->GetText()->SetText(_text); }

}  // namespace Pumice
