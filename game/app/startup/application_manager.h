#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Marks a presenter that pauses itself when the window loses focus, so that time is not stopped for it.
struct PausesItself {};

/// Among the global objects: holds the game still while it is in the background, and frames a very wide screen.
class ApplicationManager : public Component {
  COMPONENT(ApplicationManager, Component);

 public:
  /// Readies the sound, the first time that it is called.
  void InitializeCri();

 private:
  void Awake() override;
  void Update() override;
  void OnFocusChanged(bool isFocused);

  Ref<GameObject> _blackBelt;
  bool _isAudioStarted = false;
};

}  // namespace Game
