#pragma once

#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Engine {
class Column;
}  // namespace Engine

// The ready-made parts of popups. Each has a template, "Popup/Element/" + its name.
namespace Pumice {

class PopupAnimationBase;

class BaseElement : public Component {
  COMPONENT(BaseElement, Component);
};

/// Catches the taps around a window.
class AroundElement : public BaseElement {
  COMPONENT(AroundElement, BaseElement);

 public:
  const Ref<Button>& GetButton() const { return _button; }

 private:
  Ref<Button> _button;
};

/// A button of the bottom area.
class ButtonElement : public BaseElement {
  COMPONENT(ButtonElement, BaseElement);

 public:
  class Builder;

  const Ref<Button>& GetButton() const { return _button; }
  Observable<> OnClick() const;
  void SetText(std::string caption);
  void SetSprite(int index);

 private:
  Ref<Button> _button;
  OptionalRef<Image> _image;
  Array<Ref<Sprite>> _sprites;
};

class TextElement : public BaseElement {
  COMPONENT(TextElement, BaseElement);

 public:
  class Builder;

  const Ref<Text>& GetText() const { return _text; }

 private:
  Ref<Text> _text;
};

class ImageElement : public BaseElement {
  COMPONENT(ImageElement, BaseElement);

 public:
  class Builder;

  const Ref<Image>& GetImage() const { return _image; }

 private:
  Ref<Image> _image;
};

/// An empty rectangle; size it with `GetRectTransform`.
class SpaceElement : public BaseElement {
  COMPONENT(SpaceElement, BaseElement);
};

/// A check box with a caption.
class ToggleItem : public BaseElement {
  COMPONENT(ToggleItem, BaseElement);

 public:
  const Ref<Text>& GetText() const { return _text; }

 private:
  Ref<Text> _text;
};

// Containers for other elements.
class ButtonLayout : public BaseElement {
  COMPONENT(ButtonLayout, BaseElement);
};
class HorizontalLayout : public BaseElement {
  COMPONENT(HorizontalLayout, BaseElement);
};
class VerticalLayout : public BaseElement {
  COMPONENT(VerticalLayout, BaseElement);
};
class ScrollLayout : public BaseElement {
  COMPONENT(ScrollLayout, BaseElement);
};

class ScrollElement : public BaseElement {
  COMPONENT(ScrollElement, BaseElement);

 public:
  const Ref<ScrollLayout>& GetScrollLayout() const { return _scrollLayout; }

 private:
  Ref<ScrollLayout> _scrollLayout;
};

/// A whole window as an element, for a popup that is put together from nothing else.
class FrameElement : public BaseElement {
  COMPONENT(FrameElement, BaseElement);

 public:
  const Ref<Column>& VerticalLayoutGroup() const { return _verticalLayoutGroup; }
  const Ref<Image>& HeaderImage() const { return _headerImage; }
  const Ref<Image>& BackgroundImage() const { return _backgroundImage; }
  const Ref<Text>& TitleText() const { return _titleText; }
  const Ref<ButtonLayout>& GetButtonLayout() const { return _buttonLayout; }
  const Ref<PopupAnimationBase>& PopupAnimation() const { return _popupAnimation; }

  /// From now on the window grows no higher than `MaxHeight`.
  void SetPopupSize();
  void SetPopupImage(const Ref<Sprite>& header, const Ref<Sprite>& background);

  float MaxHeight = 0;

 private:
  Ref<Column> _verticalLayoutGroup;
  Ref<Image> _headerImage;
  Ref<Image> _backgroundImage;
  Ref<Text> _titleText;
  Ref<ButtonLayout> _buttonLayout;
  Ref<PopupAnimationBase> _popupAnimation;
};

}  // namespace Pumice
