#pragma once

#include <functional>

#include "engine/core/disposable.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Gives the back key to the newest handler whose owner is still there, and shows a toast when that declines or there
/// is none. One instance runs, among the global objects.
class AndroidBackKey : public Component {
  COMPONENT(AndroidBackKey, Component);

 public:
  /// `callback` says whether it acted; `isGone` says when the handler may be dropped.
  static void RegisterCallback(std::function<bool()> callback, std::function<bool()> isGone);
  /// The handler lasts until `owner` is destroyed.
  static void RegisterCallback(const Ref<Object>& owner, std::function<bool()> callback);
  /// The handler lasts as long as its result is held.
  [[nodiscard]] static Disposable TakeWhileHeld(std::function<bool()> callback);
  /// The key clicks the button while that is interactable and switched on.
  static void RegisterClickCallback(const Ref<Button>& button);

 private:
  void Update() override;
};

}  // namespace Game
