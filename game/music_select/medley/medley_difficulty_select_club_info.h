#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Shared {
struct Club;
struct UserClubResponse;
}  // namespace Shared

namespace Game {

/// For a medley of a club's DJ booth: that club's stage behind the screen, and its owner if that is another player.
class MedleyDifficultySelectClubInfo : public Component {
  COMPONENT(MedleyDifficultySelectClubInfo, Component);

 public:
  /// The booth's club, with its owner and main members, and the club whose stage the live plays on.
  Task<> SetDataAsync(Ref<UserClubResponse> booth, Ref<Shared::Club> club);

 private:
  Ref<ProfileView> _profile;
  Ref<Button> _liveViewButton;
  Ref<Button> _itemListButton;
  Ref<Camera> _clubCamera;
};

}  // namespace Game
