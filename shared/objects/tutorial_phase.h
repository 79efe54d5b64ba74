#pragma once

#include "engine/core/enum.h"
#include "shared/prelude.h"

namespace Shared {

/// How far the tutorial has come, in playing order. `None` means that it is over.
ENUM(TutorialPhase, int, None = 0, Start = 1010, FinishNameInput = 1020, FinishLive = 1030, FinishAssistOption = 1040,
     FinishCardUpgrade = 1050, FinishGacha = 1060, FinishChangeDeck = 1070, FinishBeginning = 1080, StartClub = 2010,
     FinishCustomize = 2020, FinishSetlist = 2030);

/// The rules of the phase, which the client and the server share.
struct TutorialPhaseExtensions {
  /// Whether `newPhase` moves the tutorial on: it never goes back, and `None` is final.
  static constexpr bool IsNeedUpdate(TutorialPhase current, TutorialPhase newPhase) {
    return current != TutorialPhase::None && (newPhase == TutorialPhase::None || current < newPhase);
  }

  /// The beginner tutorial is behind the player, though the club's may not be.
  static constexpr bool IsMainTutorialEnded(TutorialPhase phase) {
    return phase == TutorialPhase::None || phase >= TutorialPhase::FinishBeginning;
  }

  /// The later of the two phases.
  static constexpr TutorialPhase Update(TutorialPhase current, TutorialPhase newPhase) {
    return IsNeedUpdate(current, newPhase) ? newPhase : current;
  }
};

/// The tutorial steps that are reported to the action log.
ENUM(TutorialActionType, int, PlayTutorialWithDownload = 1, ReadFirstStory, SelectInitializeAssistMode,
     SelectTutorialMusic, StartTutorialLive, ReadStoryAssistConfig, SelectAssistMode, CloseMissionHelp, ReadUnitTeaser,
     CloseTeaser, ReadUnitStory, PlayTeaserMovie, BackUnitStory, ReadStoryAfterGacha, GoToBeginnersMission);

ENUM(TutorialBeginnersMissionProgress, int, None = 0, NextGacha = 10, NextChangeDeck = 20);

}  // namespace Shared
