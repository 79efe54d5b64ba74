#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// A mode in which two taps exchange two slots. It is on while the swapper's own object is.
///
///   <Swapper id="_swapper" modeToggleButtons="#_swapButton"/>
class Swapper : public Component {
  COMPONENT(Swapper, Component);

 public:
  using Exchange = std::function<Task<>(int first, int second)>;

  /// Wires the mode buttons; once.
  void Initialize();
  bool IsActive() const { return IsActiveSelf(); }
  /// Of the first mode button.
  bool Interactable() const;
  void SetInteractable(bool isInteractable);

  /// Handles a tap on a slot. When the exchange fails, the first slot stays chosen.
  Task<> SelectSwapTargetAsync(int index, Ref<RectTransform> slot, Exchange exchange);

 private:
  void ToggleMode();
  void DropChoice();

  Array<Ref<Button>> _modeToggleButtons;
  Ref<RectTransform> _targetFrame;
  std::optional<int> _targetIndex;
  Disposable _backKey;
  bool _isExchanging = false;
};

}  // namespace Game
