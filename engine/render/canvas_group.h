#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades its object and everything below it, and can shut all of that off from touches.
class CanvasGroup : public Component {
  COMPONENT(CanvasGroup, Component);

 public:
  /// Whether every group on or above the object is interactable.
  static bool AllowsInteraction(const GameObject& object);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  /// A factor on the colours of everything below. Controls show their states with it.
  Color Tint() const { return _groupTint; }
  void SetTint(Color tint) { _groupTint = tint; }
  /// When false, controls below are disabled but still take touches.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
  /// When false, touches pass through.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  bool IgnoresParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoresParentGroups(bool ignores) { _ignoreParentGroups = ignores; }

 private:
  float _alpha = 1;
  Color _groupTint = Color::White;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace Engine
