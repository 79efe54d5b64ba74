#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Shared {
struct Card;
struct Club;
struct UserProfile;
}  // namespace Shared

namespace Game {

/// For a medley of a club's DJ booth: that club's stage behind the screen, and its owner if that is another player.
class MedleyDifficultySelectClubInfo : public Component {
  COMPONENT(MedleyDifficultySelectClubInfo, Component);

 public:
  /// The booth's owner and the owner's main members, with nothing but their ids, on the stage of `club`.
  Task<> SetDataAsync(Ref<Shared::UserProfile> owner, Array<Ref<Shared::Card>> members, Ref<Shared::Club> club);

 private:
  Ref<ProfileView> _profile;
  Ref<Button> _liveViewButton;
  Ref<Button> _itemListButton;
  Ref<Camera> _clubCamera;
};

}  // namespace Game
