#pragma once

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/ui/widgets/tap_scale_animation.h"

namespace Game {

/// What every button of a layout is: it answers one finger only and pops while pressed (`enableScaleAnimation`).
class SingleTouchButton : public Button {
  COMPONENT(SingleTouchButton, Button);

 public:
  void OnPointerDown(const PointerEvent& event) final;
  void OnPointerUp(const PointerEvent& event) final;
  void OnPointerClick(const PointerEvent& event) final;
  void OnPointerEnter(const PointerEvent& event) final;
  void OnPointerExit(const PointerEvent& event) final;

 protected:
  // The events of the primary pointer.
  virtual void PointerDown(const PointerEvent& event);
  virtual void PointerUp(const PointerEvent& event);
  virtual void PointerClick(const PointerEvent& event) { Base::OnPointerClick(event); }
  virtual void PointerEnter(const PointerEvent& event) { Base::OnPointerEnter(event); }
  virtual void PointerExit(const PointerEvent& event) { Base::OnPointerExit(event); }

  void OnDisable() override;

 private:
  std::optional<bool> _enableScaleAnimation;
  TapScaleAnimation _scaleAnimation{*this};
};

/// Tints its graphics one by one, so that those with the id `_ignoreGraphics` keep their colour in every state.
class TintButton : public SingleTouchButton {
  COMPONENT(TintButton, SingleTouchButton);

  void DoStateTransition(SelectionState state, bool instant) override;
  void StartColorTween(const Ref<Graphic>& graphic, Color tint, bool instant);

  Array<Ref<Graphic>> _ignoreGraphics;
  Array<Tween> _fades;
};

/// What every toggle of a layout is; see `SingleTouchButton`.
class SingleTouchToggle : public Toggle {
  COMPONENT(SingleTouchToggle, Toggle);

 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  std::optional<bool> _enableScaleAnimation;
  TapScaleAnimation _scaleAnimation{*this};
};

}  // namespace Game
