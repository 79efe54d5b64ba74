#pragma once

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/services/home_service.h"

namespace Game {

/// The balloon with the mission that the server suggests next.
class HomeMissionView : public Component {
  COMPONENT(HomeMissionView, Component);

 public:
  /// Hides the balloon when there is none, or when this client does not know it.
  void SetMission(const Ref<HomeMissionData>& mission);

 private:
  Ref<Button> _missionBalloon;
  Ref<Text> _missionCategory;
  Ref<LoopText> _missionDetail;
  Subscription _click;
};

}  // namespace Game
