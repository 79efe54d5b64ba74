#pragma once

#include <optional>
#include <utility>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Engine {

ENUM(SelectionState, int, Normal, Highlighted, Pressed, Selected, Disabled);

/// Base of the controls: knows whether it is pressed or disabled, and tints itself and all inside it to show that.
class Selectable : public Component, public IPressHandler, public IHoverHandler {
  COMPONENT(Selectable, Component);

 public:
  NESTED_ENUM(Transition, int, None, ColorTint);

  /// The control's own setting.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Whether it answers now: its own setting and that of the canvas groups above it.
  bool IsInteractable() const;
  /// A pointer that came down on the control is still on it.
  bool IsPressed() const {
    return _pointersDown.Any([this](int id) { return _pointersInside.Contains(id); });
  }
  SelectionState State() const;

  /// What the control's colours are multiplied by in a state.
  Color TintOf(SelectionState state) const;
  void SetTransition(Transition transition);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFieldsChanged() override { Refresh(); }

  /// Shows a new state.
  virtual void DoStateTransition(SelectionState state, bool instant);
  /// Whether the control holds the keyboard.
  virtual bool IsSelected() const { return false; }
  void Refresh(bool instant = false);

 private:
  Task<> FadeAsync();
  /// Puts the disabled colour in place of the picture's own colour and gradient, or gives them back.
  void ShowDisabledColor(bool isDisabled);

  bool _interactable = true;
  Transition _transition = Transition::ColorTint;
  Color _pressedTint{0.72f, 0.72f, 0.8f, 1};
  Color _disabledTint{0.72f, 0.72f, 0.8f, 0.6f};
  /// What the control's own picture shows while it is disabled, without its gradient, so that a main button that
  /// cannot be pressed does not look like one.
  std::optional<Color> _disabledColor;
  /// The picture's colour and gradient, kept while the disabled colour stands in for them.
  std::optional<std::pair<Color, std::optional<Color>>> _ownLook;
  float _fadeDuration = 0.1f;

  Array<int> _pointersDown;
  Array<int> _pointersInside;
  Color _tint = Color::White;
  Color _wantedTint = Color::White;
  bool _isFading = false;
};

}  // namespace Engine
