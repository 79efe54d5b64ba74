#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Game {

/// "The player pressed skip": a click of a skip button, or the back key while that button is there. Copies share it.
///
///   _skip = Skip(_skipButton);
///   co_await _skip.Step(_stamp->PlayAsync("Await"));  // the stamp's animation, or only until the player skips
///   if (_skip.IsPressed()) ...
class Skip {
 public:
  /// One that nothing presses but `Press`.
  Skip();
  /// Pressed by each click of the button, and by the back key while the button is there.
  explicit Skip(const Ref<Button>& button);

  bool IsPressed() const;
  /// Cancelled by the press.
  CancellationToken Token() const;
  /// Awaits `step`, or only until the press; the step itself runs on.
  Task<> Step(Task<> step) const;
  void Press() const;
  /// Starts a new performance, which a press before now does not skip.
  void Rearm() const;

 private:
  class State;

  Ref<State> _state;
};

}  // namespace Game
