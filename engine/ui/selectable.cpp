/*
 * Derives a control's state from its settings and from the pointers that are down on it or inside
 * it, and shows it as a tint on its canvas group. Pointer events and changed settings end in
 * Refresh, which passes the state to DoStateTransition. That sets the tint at once or leaves it to
 * a single FadeAsync loop, so a change during a fade only moves the goal.
 */
#include "engine/ui/selectable.h"

#include "engine/async/waits.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/ui/hit_area.h"

namespace Engine {

REGISTER(Selectable, _interactable, _transition, _pressedTint, _disabledTint, _disabledColor, _fadeDuration);

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  Refresh();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(*GetGameObject()); }

SelectionState Selectable::State() const {
  // The first match wins. A canvas group that blocks interaction rules out Pressed but does not
  // give Disabled, which follows the control's own setting alone.
  if (!_interactable) return SelectionState::Disabled;
  if (IsPressed() && IsInteractable()) return SelectionState::Pressed;
  if (IsSelected()) return SelectionState::Selected;
  return _pointersInside.Any() ? SelectionState::Highlighted : SelectionState::Normal;
}

Color Selectable::TintOf(SelectionState state) const {
  if (_transition == Transition::None) return Color::White;
  return state == SelectionState::Disabled  ? _disabledTint
         : state == SelectionState::Pressed ? _pressedTint
                                            : Color::White;
}

void Selectable::SetTransition(Transition transition) {
  _transition = transition;
  Refresh();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  _pointersDown.Add(event.PointerId);
  // A press shows without a fade, so a tap shorter than the fade is still seen in full; the
  // release fades.
  Refresh(true);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  _pointersDown.Remove(event.PointerId);
  Refresh();
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
  _pointersInside.Add(event.PointerId);
  Refresh();
}

void Selectable::OnPointerExit(const PointerEvent& event) {
  _pointersInside.Remove(event.PointerId);
  Refresh();
}

void Selectable::Awake() { HitArea::Ensure(*GetGameObject()); }

void Selectable::OnEnable() { Refresh(true); }

void Selectable::OnDisable() {
  _pointersDown.Clear();
  _pointersInside.Clear();
  // Goes round Refresh, whose check for an active control could drop the reset. The qualified name
  // runs this version even where a derived class overrides it.
  Selectable::DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Refresh(bool instant) {
  if (IsActiveAndEnabled()) DoStateTransition(State(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  // Comes before the early return, because the picture may have to change while the tint stays the
  // same.
  ShowDisabledColor(state == SelectionState::Disabled && _transition != Transition::None);
  _wantedTint = TintOf(state);
  if (_tint == _wantedTint) return;
  // Without a duration the tint is set here, as FadeAsync divides by it.
  if (instant || _fadeDuration <= 0) {
    GetGameObject()->GetOrAddComponent<CanvasGroup>()->SetTint(_tint = _wantedTint);
  } else if (!_isFading) {
    FadeAsync().Forget();
  }
}

void Selectable::ShowDisabledColor(bool isDisabled) {
  if (!_disabledColor) return;
  const auto image = GetComponent<Image>();
  if (!image) return;
  // The kept look doubles as a flag: a repeated disabled state would otherwise save the disabled
  // colour as the picture's own.
  if (isDisabled && !_ownLook) {
    _ownLook.emplace(image->GetColor(), image->Gradient());
    image->SetColor(_disabledColor->WithAlpha(_disabledColor->a * image->Alpha()));
    image->SetGradient(std::nullopt);
  } else if (!isDisabled && _ownLook) {
    image->SetColor(_ownLook->first);
    image->SetGradient(_ownLook->second);
    _ownLook.reset();
  }
}

Task<> Selectable::FadeAsync() {
  _isFading = true;
  // Lowers the flag however the coroutine ends; left up, it would keep later fades from starting.
  const Disposable fading([this] { _isFading = false; });
  const auto group = GetGameObject()->GetOrAddComponent<CanvasGroup>();
  while (_tint != _wantedTint) {
    // No tint is further than this from white, so every fade fits the duration.
    constexpr float LongestWay = 0.5f;
    // With a duration of 0.1 and frames of 0.02 seconds a channel moves 0.1 a frame, so alpha
    // going from 1 to 0.6 takes about four frames.
    const float step = LongestWay * Time::UnscaledDeltaTime() / _fadeDuration;
    for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
      _tint.*channel = MoveTowards(_tint.*channel, _wantedTint.*channel, step);
    }
    group->SetTint(_tint);
    co_await NextFrame(DestroyToken());
  }
}

}  // namespace Engine
