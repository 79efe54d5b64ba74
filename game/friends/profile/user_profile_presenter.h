#pragma once

#include "engine/reactive/subject.h"
#include "game/cards/deck/deck_view.h"
#include "game/friends/friend_list/friend_list_views.h"
#include "game/scaffold/standard_scene_base.h"
#include "shared/objects/user_detail_profile.h"

namespace Game {

class ClearCountView;
class InputField;
class ProfileView;

/// `<ProfileDeckView>`: the main deck, or a mark where its owner keeps it private.
class ProfileDeckView : public DeckView {
  COMPONENT(ProfileDeckView, DeckView);

 public:
  /// Hidden, only the mark shows, and the deck stays as it was.
  void ShowDeck(Ref<Deck> deck, bool hidden);
  void HideTotalPowerDetailWindow() { HideDetailWindow(); }

 private:
  Ref<GameObject> _publicSettingView;
  Ref<GameObject> _privateSettingView;
};

/// The jackets of the songs a player wishes for, one slot each.
class MusicWishListView : public Component {
  COMPONENT(MusicWishListView, Component);

 public:
  /// An empty list hides the view. Songs beyond the slots, and songs the game does not know, are left out.
  void SetList(const Array<int>& musicIds);

 private:
  Array<Ref<RawImage>> _jackets;
};

/// One player's profile, the signed-in player's own or another's: their card, their rank and deck, their clear counts
/// and wishes, and what the player can do from there.
class UserProfilePresenter : public StandardSceneBase {
  COMPONENT(UserProfilePresenter, StandardSceneBase);

 public:
  Task<> InitializeAsync() override;
  /// 0 and the player's own id open the player's own profile.
  Task<> InitializeAsync(std::int64_t userId);

  bool IsShowingMyOwnProfile() const { return _isShowingMyOwnProfile; }

 private:
  Task<Ref<UserDetailProfile>> LoadAsync(std::int64_t userId);
  /// The card the profile stands for: its chosen card, else its main deck's first, else none.
  Ref<Card> DisplayCard() const;
  void BindProfile(const Array<ProfileAccessType>& hidden);
  void BindButtons(const Array<ProfileAccessType>& hidden);
  void BindInputs();
  void BindPages();
  /// Both edit the signed-in player's own record, and then show what it holds.
  Task<> EditNicknameAsync(std::string nickname);
  Task<> EditCommentAsync(std::string comment);
  Task<> FriendActionAsync(FriendButtonBase::Pressed pressed);

  Ref<RawImage> _characterImage;
  Ref<FriendButtonBase> _friendButtonBase;
  Ref<ProfileView> _profileView;
  Ref<ProfileDeckView> _deckView;
  Ref<ClearCountView> _clearCountView;
  Ref<InputField> _nameInput;
  Ref<InputField> _commentInput;
  Ref<Text> _rankText;
  Ref<MusicWishListView> _wishListView;
  Ref<Text> _musicShopButtonText;
  Array<Ref<GameObject>> _pages;
  Ref<Button> _ratingInfoButton;
  Ref<Button> _musicShopButton;
  Ref<Button> _clubButton;
  Ref<Button> _changeHonorButton;
  Ref<Button> _rankDetailButton;
  Ref<Button> _profileOptionButton;
  Ref<Button> _idCopyButton;
  Ref<Button> _prevArrow;
  Ref<Button> _nextArrow;
  Ref<Button> _changeCharacterButton;
  Ref<Button> _shareButton;
  Array<Ref<GameObject>> _showInOwnProfileObjects;
  Array<Ref<GameObject>> _showInOthersProfileObjects;

  bool _isShowingMyOwnProfile = false;
  Ref<UserDetailProfile> _profile;
  ReactiveProperty<int> _pageIndex{0};
};

}  // namespace Game
