#pragma once

#include "game/club/club_scene/club_context.h"
#include "game/prelude.h"
#include "shared/services/dj_booth_service.h"

namespace Game {

class ClubBackgroundModule;
class ClubDeckSelector;
class HomeTabView;
class Indicator;
class NumberBadge;
class ProfileView;
struct MusicMaster;

/// The jackets of a medley's songs, with marks for an empty place and a song that the player does not own.
class MedleyIconGrid : public Component {
  COMPONENT(MedleyIconGrid, Component);

 public:
  /// A place without a song (or whose song the table lacks) shows the empty mark.
  void SetData(const Array<Ref<MusicMaster>>& musics, bool isShowNoOwnedInfo);

 private:
  /// False: the cells beyond the songs given are hidden.
  bool _isDisplayAllCharts = true;
  Array<Ref<RawImage>> _cellImage;
  Array<Ref<GameObject>> _noOwndedImage;
  Array<Ref<GameObject>> _noSetMusicImage;
};

/// A club's open medleys, one at a time, with the way to play the one shown.
class MedleyView : public Component {
  COMPONENT(MedleyView, Component);

 public:
  void Initialize(Ref<UserClubResponse> club, bool isSharedSetList);

 private:
  void Show(int move);

  Ref<Button> _playButton;
  Ref<Text> _medleyNameText;
  Ref<MedleyIconGrid> _medleyIcon;
  Ref<Button> _leftButton;
  Ref<Button> _rightButton;
  Ref<Indicator> _indicator;

  Ref<UserClubResponse> _club;
  Array<Ref<DJBoothMedley>> _medleys;
  Ref<DJBoothMedley> _currentMedley;
};

/// The player's own club: the way to home and the town, likes, visits, the DJ booth's parts and the deck on show.
class MyClubView : public Component {
  COMPONENT(MyClubView, Component);

 public:
  void Initialize(Ref<ClubBackgroundModule> background, Ref<UserClubResponse> club, Ref<ClubContext> context);
  /// Points at the next step of the club's tutorial, if one is under way.
  void ShowTutorialNavigator();

 private:
  void RefreshBadges();
  Task<> ShowLikesAsync();
  Task<> EditSetlistsAsync(Ref<UserClubResponse> club, Ref<ClubContext> context);

  Ref<HomeTabView> _homeTabView;
  Ref<Button> _likeButton;
  Ref<NumberBadge> _likeBadge;
  Ref<Button> _visitButton;
  Ref<Button> _mixHourButton;
  Ref<Button> _guestBookButton;
  Ref<NumberBadge> _guestBookNewBadge;
  Ref<Button> _medleyEditButton;
  Ref<Button> _clubCustomizeButton;
  Ref<ClubDeckSelector> _deckSelector;
};

/// Another player's club: their profile and open medleys, a like, and the ways to their shop, guest book and items.
class OtherClubView : public Component {
  COMPONENT(OtherClubView, Component);

 public:
  void Initialize(Ref<UserClubResponse> club, bool isSharedSetList);

 private:
  Task<> InvokeSendLikeAsync(std::int64_t userId);

  Ref<Button> _visitButton;
  Ref<Button> _likeButton;
  Ref<GameObject> _likeDoneImage;
  Ref<Button> _shopButton;
  Ref<Button> _guestBookButton;
  Ref<Button> _itemListButton;
  Ref<ProfileView> _profile;
  Ref<MedleyView> _medleyView;
};

}  // namespace Game
