#pragma once

#include <functional>

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Engine {
class Animation;
class PlayableDirector;
}  // namespace Engine

namespace Game {

/// "The player pressed skip": a click of a skip button, or the back key while that button is there. Copies share it,
/// so a performance hands it once to the pieces it plays, and each piece's steps await it.
///
///   _skip = Skip(_skipButton);
///   co_await _skip.Play(_director);                    // the timeline to its end, or stopped at the press
///   co_await _skip.Step(_stamp->PlayAsync("Await"));  // a step that runs on, awaited only until the press
///   if (_skip.IsPressed()) ...
///
/// Each step ends quietly at the press, so the performance goes on to what follows it.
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
  /// Plays `timeline` from where it stands to its end, or until the press, which stops it there: nothing of it plays
  /// on behind the next step.
  Task<> Play(const Ref<PlayableDirector>& timeline) const;
  /// Restarts the animation's default clip and plays it to its end, or until the press, which stops it there.
  Task<> Play(const Ref<Animation>& animation) const;
  /// Waits `seconds`, or only until the press.
  Task<> Delay(float seconds) const;
  /// Waits until `condition` holds, tested once a frame, or only until the press.
  Task<> WaitUntil(std::function<bool()> condition) const;
  void Press() const;
  /// Starts a new performance, which a press before now does not skip.
  void Rearm() const;

 private:
  class State;

  Ref<State> _state;
};

}  // namespace Game
