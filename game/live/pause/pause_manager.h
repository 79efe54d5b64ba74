#pragma once

#include "engine/async/task.h"
#include "engine/reactive/subject.h"
#include "game/prelude.h"

namespace Engine {
class Type;
}
namespace Pumice {
class ButtonElement;
}

namespace Game {

class LiveStartInfo;
class SimplePopup;
class SoundManager;

/// Leaves a live for the newest such scene on the back stack, or without one, for home; if that fails, for the title.
Task<> BackToOrHomeAsync(const Type* presenter);
/// Waits for a way out of a live that has stopped for good; if a failed or damaged call bars it, leaves for the title.
Task<> LeaveOrReturnToTitleAsync(Task<> leave);

/// What happens when the player, or the loss of focus, interrupts a live. By itself, nothing.
class PauseManagerBase : public RefCounted {
 public:
  /// Ends once the popup is on its way, not when it closes.
  virtual Task<> PauseWithPopupAsync() { return {}; }

  /// The player has chosen to leave the live.
  bool IsExit() const { return _isExit; }

  Weak<Game::SoundManager> SoundManager;

 protected:
  bool _isExit = false;
};

/// The pause of a live that is played alone: time and music stop until the player resumes, retries, skips or gives up.
class NormalPauseManager : public PauseManagerBase {
 public:
  NormalPauseManager(Ref<LiveStartInfo> startInfo, bool showRetry)
      : _startInfo(std::move(startInfo)), _showRetry(showRetry) {}

  Task<> PauseWithPopupAsync() override;
  /// Refuses before the music has begun, while it is paused, and outside training, after it has ended.
  bool TryPause();
  /// Goes back a second, so that the player can find the rhythm again.
  void Resume();
  /// Ends the live for good, and lets time run for the change of scene.
  void Exit();

  Observable<> OnReset() const { return _onReset; }
  Observable<> OnSkip() const { return _onSkip; }

 private:
  using Flow = Task<> (NormalPauseManager::*)(Ref<SimplePopup>);

  Task<Ref<ButtonElement>> AddButtonAsync(Ref<SimplePopup> popup, std::string caption, bool isPrimary, Flow flow);
  /// A lesson's, a tower's, a quest's or a training live's retire asks nothing and costs nothing.
  bool RetiresUnasked() const;
  Task<> GiveUpAsync(Ref<SimplePopup> popup);
  Task<> RetryAsync(Ref<SimplePopup> popup);
  Task<> SkipAsync(Ref<SimplePopup> popup);
  Task<> ResumeAsync(Ref<SimplePopup> popup);
  Task<> LeaveAsync();

  Ref<LiveStartInfo> _startInfo;
  bool _showRetry;
  Subject<> _onReset;
  Subject<> _onSkip;
};

}  // namespace Game
