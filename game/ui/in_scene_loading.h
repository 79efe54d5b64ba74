#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// The overlay that a screen shows over itself while it waits. There is one at a time.
class InSceneLoading : public Component {
  COMPONENT(InSceneLoading, Component);

 public:
  static constexpr float Duration = 0.2f;

  /// Ends when it has faded in.
  static Task<> ShowAsync(int sortOrder = 100);
  static Task<> HideAsync();
  /// Shows it until the result is disposed.
  static Disposable ShowWithUsing(int sortOrder = 100);

 private:
  Ref<Canvas> _canvas;
  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace Game
