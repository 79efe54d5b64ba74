#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class LiveStartInfo;

/// For a medley of a club's DJ booth: that club's stage behind the screen, and its owner if that is another player.
class MedleyDifficultySelectClubInfo : public Component {
  COMPONENT(MedleyDifficultySelectClubInfo, Component);

 public:
  Task<> SetDataAsync(Ref<LiveStartInfo> startInfo);

 private:
  Ref<ProfileView> _profile;
  Ref<Button> _liveViewButton;
  Ref<Button> _itemListButton;
  Ref<Camera> _clubCamera;
};

}  // namespace Game
