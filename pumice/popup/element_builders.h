/*
 * Builders keep what an element is to show and make the element later, inside a given popup.
 * BuildAsync fixes the order: it awaits CreateAsync, stores the result in Element and then calls
 * OnLoad, which each concrete builder implements to fill it in.
 */
#pragma once

#include "pumice/popup/elements.h"
#include "pumice/popup/popup_content_base.h"

namespace Pumice {

/// Describes an element before it exists.
class IElementBuilder : public RefCounted {
 public:
  // The popup is passed by value so that the coroutine holds its own reference while it is
  // suspended.
  virtual Task<> BuildAsync(Ref<PopupContentBase> popup) = 0;
};

template <class T>
class ElementBuilderBase : public IElementBuilder {
 public:
  Task<> BuildAsync(Ref<PopupContentBase> popup) override {
    // OnLoad reads Element, so this must be set first. Building again replaces the reference with
    // the newer element.
    Element = co_await CreateAsync(popup);
    OnLoad(popup);
  }

  /// The element that was built last.
  Ref<T> Element;

 protected:
  // Override this when the popup has its own way of making the element, as the button's builder
  // does.
  virtual Task<Ref<T>> CreateAsync(Ref<PopupContentBase> popup) { return popup->CreateComponentAsync<T>(); }
  /// Fills the new element.
  virtual void OnLoad(const Ref<PopupContentBase>& popup) = 0;
};

/// A bottom button. Without a text it keeps its template's.
class ButtonElement::Builder : public ElementBuilderBase<ButtonElement> {
 public:
  using ClickAction = std::function<void(Ref<PopupContentBase>)>;

  Builder(std::optional<std::string> text, ClickAction onClick, bool isHide)
      : _text(std::move(text)), _onClick(std::move(onClick)), _isHide(isHide) {}

 private:
  Task<Ref<ButtonElement>> CreateAsync(Ref<PopupContentBase> popup) override { return popup->AddBottomButtonAsync(); }
  void OnLoad(const Ref<PopupContentBase>& popup) override;

  // No value leaves the template's caption alone, whereas an empty string is set like any other
  // text.
  std::optional<std::string> _text;
  // May be empty; a click then only hides the popup, if _isHide says so.
  ClickAction _onClick;
  bool _isHide;
};

class ImageElement::Builder : public ElementBuilderBase<ImageElement> {
 public:
  explicit Builder(Ref<Sprite> sprite) : _sprite(std::move(sprite)) {}

 private:
  void OnLoad(const Ref<PopupContentBase>& popup) override;

  Ref<Sprite> _sprite;
};

class TextElement::Builder : public ElementBuilderBase<TextElement> {
 public:
  explicit Builder(std::string text) : _text(std::move(text)) {}

 private:
  void OnLoad(const Ref<PopupContentBase>& popup) override;

  std::string _text;
};

}  // namespace Pumice
