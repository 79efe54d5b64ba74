/*
 * Lets buttons and toggles react to the primary pointer alone and adds a scale effect while they
 * are pressed. Each event is filtered first, then goes to the base class, and press and release
 * also drive the scale. TintButton replaces the base look of a state change by fading a tint over
 * its child graphics.
 */
#include "game/ui/widgets/single_touch_button.h"

#include "engine/render/graphic.h"
#include "engine/scene/resources.h"

namespace Game {

namespace {

constexpr float TintSeconds = 0.1f;

}  // namespace

REGISTER(SingleTouchButton, _enableScaleAnimation);
REGISTER(TintButton, _ignoreGraphics);
REGISTER(SingleTouchToggle, _enableScaleAnimation);

static const StandInComponent buttons("Button", &TypeOf<SingleTouchButton>);
static const StandInComponent toggles("Toggle", &TypeOf<SingleTouchToggle>);

void SingleTouchButton::OnPointerDown(const PointerEvent& event) {
  // The check is made here once; PointerDown and PointerUp handle whatever event they are given.
  if (IsPrimaryPointer(event)) PointerDown(event);
}

void SingleTouchButton::OnPointerUp(const PointerEvent& event) {
  if (IsPrimaryPointer(event)) PointerUp(event);
}

void SingleTouchButton::OnPointerClick(const PointerEvent& event) {
  if (IsPrimaryPointer(event)) PointerClick(event);
}

void SingleTouchButton::OnPointerEnter(const PointerEvent& event) {
  if (IsPrimaryPointer(event)) PointerEnter(event);
}

void SingleTouchButton::OnPointerExit(const PointerEvent& event) {
  if (IsPrimaryPointer(event)) PointerExit(event);
}

void SingleTouchButton::PointerDown(const PointerEvent& event) {
  Base::OnPointerDown(event);
  // An explicit setting wins, whether true or false; only when it is unset does the target decide.
  if (_enableScaleAnimation.value_or(_scaleAnimation.SuitsTarget())) _scaleAnimation.Scale();
}

void SingleTouchButton::PointerUp(const PointerEvent& event) {
  Base::OnPointerUp(event);
  _scaleAnimation.RevertScale();
}

void SingleTouchButton::OnDisable() {
  Base::OnDisable();
  // A button disabled in mid-press may get no release, and would otherwise come back still scaled.
  _scaleAnimation.RevertScale();
}

void TintButton::DoStateTransition(SelectionState state, bool instant) {
  // Running fades are stopped before new ones start. Otherwise a press and release within 0.1
  // seconds would leave two fades writing to the same graphic.
  for (const Tween& fade : std::exchange(_fades, {})) fade.Kill();
  for (const auto& graphic : GetComponentsInChildren<Graphic>(true)) {
    if (!_ignoreGraphics.Contains(graphic)) StartColorTween(graphic, TintOf(state), instant);
  }
}

void TintButton::StartColorTween(const Ref<Graphic>& graphic, Color tint, bool instant) {
  if (instant) return graphic->SetTint(tint);
  // The fade starts from the tint the graphic has now, so an interrupted one goes on from where it
  // stopped. From 1 to 0.5, a share of 0.5 gives 0.75.
  const auto blend = [target = graphic.Get(), from = graphic->Tint(), tint](float share) {
    target->SetTint(Lerp(from, tint, share));
  };
  // Unscaled time lets the fade run on while the game's time is stopped.
  _fades.Add(Tween::Value(graphic, 0, 1, TintSeconds, blend).SetUnscaled());
}

void SingleTouchToggle::OnPointerDown(const PointerEvent& event) {
  if (!IsPrimaryPointer(event)) return;
  Base::OnPointerDown(event);
  // Same choice as for the button: the setting if there is one, else what suits the target.
  if (_enableScaleAnimation.value_or(_scaleAnimation.SuitsTarget())) _scaleAnimation.Scale();
}

void SingleTouchToggle::OnPointerUp(const PointerEvent& event) {
  if (!IsPrimaryPointer(event)) return;
  Base::OnPointerUp(event);
  _scaleAnimation.RevertScale();
}

void SingleTouchToggle::OnPointerClick(const PointerEvent& event) {
  if (IsPrimaryPointer(event)) Base::OnPointerClick(event);
}

void SingleTouchToggle::OnPointerEnter(const PointerEvent& event) {
  if (IsPrimaryPointer(event)) Base::OnPointerEnter(event);
}

void SingleTouchToggle::OnPointerExit(const PointerEvent& event) {
  if (IsPrimaryPointer(event)) Base::OnPointerExit(event);
}

// Ends a press that is cut off by disabling, as the button does.
void SingleTouchToggle::OnDisable() {
  Base::OnDisable();
  _scaleAnimation.RevertScale();
}

}  // namespace Game
