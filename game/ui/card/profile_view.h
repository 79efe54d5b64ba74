#pragma once

#include "game/ui/card/card_icon.h"
#include "shared/objects/user_profile.h"

namespace Game {

class HonorIcon;

/// `<ProfileView>`: a player in a list. A layout of your own may leave any of the parts out.
class ProfileView : public Component {
  COMPONENT(ProfileView, Component);

 public:
  void SetData(const Ref<UserProfile>& profile, CardIcon::Settings settings = {});
  /// The card that `SetData` shows for the player: the signed-in player's own choice, fresher than its profile.
  static Ref<Card> ShownCard(const Ref<UserProfile>& profile);
  /// Loads the face of a player's card as `SetData` would show it, for a list that shows many players; the task holds
  /// it. None without a card icon.
  Task<Ref<Texture>> PreloadAsync(const Ref<UserProfile>& profile) const;
  /// The taps on the button that opens the player's profile.
  Observable<> OnLoadUserProfileClick() const;
  /// The player shown; 0 before `SetData`.
  int64_t UserId() const { return _userId; }

 private:
  void Awake() override;

  OptionalRef<CardIcon> _mainCardIcon;
  Array<Ref<HonorIcon>> _honorIcons;
  OptionalRef<Text> _nameText;
  OptionalRef<Text> _levelText;
  OptionalRef<Text> _ratingText;
  OptionalRef<Text> _commentText;
  OptionalRef<Text> _playerIdText;
  OptionalRef<Button> _infoButton;
  OptionalRef<GameObject> _ratingPrivateSettingObj;
  int64_t _userId = 0;
};

}  // namespace Game
