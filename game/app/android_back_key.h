#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/core/disposable.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// Gives the back key to the newest handler that is still there, and shows a toast when that declines or there is
/// none. A handler says whether it acted. It holds the key in one of three ways: for its owner's lifetime, for a scope,
/// or for the next press. Nothing else reads the key. One instance runs, among the global objects.
///
///   AndroidBackKey::RegisterClickCallback(_closeButton);                 // as long as the button is there
///   const auto backKey = AndroidBackKey::TakeWhileHeld([this] { ... });  // as long as `backKey` is held
///   co_await AndroidBackKey::NextPressAsync(WaitUntil(&Input::PrimaryUp));  // the next press, or a tap
class AndroidBackKey : public Component {
  COMPONENT(AndroidBackKey, Component);

 public:
  /// The handler lasts until `owner` is destroyed.
  static void RegisterCallback(const Ref<Object>& owner, std::function<bool()> callback);
  /// The key clicks the button while that is interactable and switched on, until the button is destroyed.
  static void RegisterClickCallback(const Ref<Button>& button);
  /// The handler lasts as long as its result is held.
  [[nodiscard]] static Disposable TakeWhileHeld(std::function<bool()> callback);
  /// Holds the key until its next press, which nobody else gets, or until `instead` ends, and then gives it back.
  /// True if the key was pressed. It ends with the current flow's lifetime too.
  static Task<bool> NextPressAsync(Task<> instead);

 private:
  static void Add(std::function<bool()> callback, std::function<bool()> isGone);

  void Update() override;
};

}  // namespace Game
