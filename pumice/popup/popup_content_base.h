#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice {

class ButtonElement;
class Popup;

/// What a popup shows. `PopupCreator` makes one in a frame; it is filled, shown once, and destroyed when hidden. Its
/// fields can still be read afterwards, so that is where it leaves its outcome. One whose `ShowAsync` fails before it
/// has opened is taken away by its frame as soon as nothing holds it, so a subclass needs no guard of its own.
class PopupContentBase : public Component {
  COMPONENT(PopupContentBase, Component);

 public:
  void Initialize(const Ref<Popup>& frame);

  /// Ends when the popup has opened.
  virtual Task<> ShowAsync();
  /// Closes and destroys the popup. A second call joins the first.
  Task<> HideAsync();

  void SetOutSideInteractable(bool isInteractable);
  Task<> OnClickOutSideAsync();

  /// An instance of "Popup/Element/" + the class's name, as the last child of `parent` or else of the content.
  template <class T>
  Task<Ref<T>> CreateComponentAsync(ObjectRef parent = {}) {
    return Task<Ref<T>>::FromResult(CreateComponent(TypeOf<T>(), parent).template As<T>());
  }
  template <class T>
  Task<Ref<T>> CreateComponentToBottomAreaAsync() {
    return CreateComponentAsync<T>(BottomArea());
  }
  Task<Ref<ButtonElement>> AddBottomButtonAsync();

  /// Runs once the popup has been hidden.
  std::function<void()> OnHide;

 protected:
  /// Cancels the calling flow when the popup has been destroyed in the meantime.
  Ref<Popup> Frame() const;

 private:
  Ref<Component> CreateComponent(const Type& element, const ObjectRef& parent);
  ObjectRef BottomArea() const;
  Task<> CloseAsync();

  Weak<Popup> _popup;
  std::optional<Task<>> _hiding;
};

}  // namespace Pumice
