/*
 * Registers the popup elements, some with the fields they hold, and implements the methods that
 * pass captions, sprites and sizes on to the widgets behind them.
 */
#include "pumice/popup/elements.h"

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/line_layout.h"
#include "pumice/popup/popup_animation.h"

namespace Pumice {

REGISTER(BaseElement);
REGISTER(AroundElement, _button);
REGISTER(ButtonElement, _button, _image, _sprites);
REGISTER(TextElement, _text);
REGISTER(ImageElement, _image);
REGISTER(SpaceElement);
REGISTER(ToggleItem, _text);
REGISTER(ButtonLayout);
REGISTER(HorizontalLayout);
REGISTER(VerticalLayout);
REGISTER(ScrollLayout);
REGISTER(ScrollElement, _scrollLayout);
REGISTER(FrameElement, _verticalLayoutGroup, _headerImage, _backgroundImage, _titleText, _buttonLayout,
         _popupAnimation);

Observable<> ButtonElement::OnClick() const { return _button->OnClick(); }

void ButtonElement::SetText(std::string caption) { _button->SetText(std::move(caption)); }

// The index must lie within _sprites, with three sprites from 0 to 2, and the optional _image must
// be present.
void ButtonElement::SetSprite(int index) { _image->SetSprite(_sprites[index]); }

// MaxHeight is copied at the moment of the call, so set it first and call again after changing it.
// The LayoutElement is added if the object has none.
void FrameElement::SetPopupSize() { GetGameObject()->GetOrAddComponent<LayoutElement>()->SetMaxHeight(MaxHeight); }

void FrameElement::SetPopupImage(const Ref<Sprite>& header, const Ref<Sprite>& background) {
  _headerImage->SetSprite(header);
  _backgroundImage->SetSprite(background);
}

}  // namespace Pumice
