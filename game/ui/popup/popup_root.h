#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// On every popup's frame: the image that blurs the screen behind it.
class PopupBlur : public Component {
  COMPONENT(PopupBlur, Component);

 public:
  const Ref<Image>& Background() const { return _popupBackground; }

 private:
  /// The blur comes and goes with the window.
  void LateUpdate() override;

  Ref<Image> _popupBackground;
  OptionalRef<CanvasGroup> _window;
};

/// The parent of the open popups, among the global objects. Only the top one blurs the screen.
class PopupRoot : public Component {
  COMPONENT(PopupRoot, Component);

 public:
  /// Closes them all at once, without their animations, for a flow that leaves the screen.
  static void DestroyAllPopups();
  static bool IsAnyOpen();

 private:
  void Awake() override;
  void OnChildrenChanged() override { ShowTopBlur(); }
  void ShowTopBlur();
};

}  // namespace Game
