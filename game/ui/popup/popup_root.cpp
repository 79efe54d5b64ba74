/*
 * Gathers each popup that the library announces under one global object and lights a single blur
 * among them. A weak pointer set in Awake leads the static calls to that object; until then they
 * do nothing or answer false.
 */
#include "game/ui/popup/popup_root.h"

#include "pumice/popup/popup_observer.h"

namespace Game {
namespace {

Weak<PopupRoot> rootObject;

}  // namespace

REGISTER(PopupBlur, _popupBackground, _window);
REGISTER(PopupRoot);

void PopupBlur::LateUpdate() {
  // Over another popup, whose blur this one has taken over, there must be no gap.
  const bool isFirst = GetGameObject()->SiblingIndex() == 0;
  if (_window) _popupBackground->SetTint(Color::White.WithAlpha(isFirst ? _window->Alpha() : 1));
}

void PopupRoot::Awake() {
  rootObject = this;
  PopupObserver::Instance().OnShowPopup.Subscribe(this, [this](const Ref<Component>& popup) {
    popup->GetGameObject()->SetParent(this);
    ShowTopBlur();
  });
}

void PopupRoot::ShowTopBlur() {
  bool isTop = true;
  for (const auto& popup : GetGameObject()->Children().Reversed()) {
    const auto blur = popup->GetComponent<PopupBlur>();
    // The walk starts at the last child and the exchange gives true once: with three active popups
    // the last gets the blur and the other two lose it. An inactive popup does not use up the
    // turn.
    if (blur && popup->IsActiveSelf()) blur->Background()->SetEnabled(std::exchange(isTop, false));
  }
}

void PopupRoot::DestroyAllPopups() {
  if (rootObject) rootObject->GetGameObject()->DestroyChildren();
}

bool PopupRoot::IsAnyOpen() { return rootObject && rootObject->GetGameObject()->Children().Any(); }

}  // namespace Game
