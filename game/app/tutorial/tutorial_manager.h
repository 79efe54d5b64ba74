#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"
#include "shared/objects/tutorial_phase.h"

namespace Game {

/// Numbers the story parts of one phase.
enum class TutorialAdvSubId { Default = 1, FinishCardUpgradeMissionTop = 2, StartClubClubCustomize = 2 };

/// The first-run tutorial, which follows the phase that the server stores for the player. The screens of its steps
/// raise the phase themselves.
class TutorialManager {
 public:
  /// Whether the beginner or the club tutorial is under way. The pause between the two does not count.
  static bool IsTutorial();
  /// Whether the beginner tutorial is under way, whose screens lead by the hand and lock their ways out. The club's
  /// lesson only points at its own buttons, so a screen that a player reaches off its path behaves as it always does.
  static bool IsBeginnerTutorial();

  /// On the device alone. The phase never goes back, and `None` is final.
  static void UpdatePhase(TutorialPhase phase);
  static Task<> UpdateServerPhaseAsync(TutorialPhase phase);

  /// The story part of the present phase; outside the tutorial only when forced.
  static Task<> PlayAdvAsync(TutorialAdvSubId subId = TutorialAdvSubId::Default, bool forcePlay = false);

  /// After login: offers the remaining data, and goes on where the phase says.
  static Task<> StartGameAsync();
  /// After the tutorial's live this leads on by itself, and cancels the caller.
  static Task<> OnFinishLiveAsync();
  /// Leads to the player's club and cancels the caller when the club tutorial has yet to begin.
  static void OnLoadClubTutorialScene();
  /// The last story and tips of the beginner tutorial, then the rest of the data, then home.
  static Task<> FinishBeginningAsync();

  /// Stops the download that runs behind the tutorial; the task ends with its last file.
  static Task<> CancelDownloadAsync();
};

}  // namespace Game
