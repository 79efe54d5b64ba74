#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/tutorial_phase.h"

namespace Game {

/// `<BeginnersButton>`: leads to the beginners' missions for as long as they run.
class BeginnersButton : public Component {
  COMPONENT(BeginnersButton, Component);

 public:
  /// How far the tutorial has led through those missions in this run of the game.
  static inline TutorialBeginnersMissionProgress TutorialProgress = TutorialBeginnersMissionProgress::None;
  /// Whether the server offered the beginners' missions at home's last visit.
  static inline bool IsOffered = false;

  void TryShowBeginner();
  const Ref<Button>& BeginnersMissionButton() const { return _beginnersMissionButton; }

 private:
  Ref<Button> _beginnersMissionButton;
  Subscription _click;
};

}  // namespace Game
