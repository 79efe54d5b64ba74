/*
 * Passes an accepted click to the button's own listeners, then to a subject shared by all buttons.
 */
#include "engine/ui/button.h"

#include "engine/text/text.h"

namespace Engine {

REGISTER(Button, _buttonLabel, _sound);

namespace {

Subject<Ref<Button>>& AnyClick() {
  static auto& clicks = *new Subject<Ref<Button>>;
  return clicks;
}

}  // namespace

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // Taken before the listeners run, since one of them may destroy the button.
  const Ref<Button> self = this;
  _clicks.OnNext();
  AnyClick().OnNext(self);
}

void Button::SetText(std::string text) { _buttonLabel->SetText(std::move(text)); }

Observable<Ref<Button>> Button::OnAnyClick() { return AnyClick(); }

}  // namespace Engine
