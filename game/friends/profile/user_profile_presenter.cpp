/*
 * Runs the profile scene for the signed-in player or another one. Opening it first settles whose
 * profile it is, then loads the data, and only then binds the views, buttons, inputs and pages,
 * which all read the loaded profile. The owner's list of hidden items travels along and decides
 * what is masked or disabled. Edits and friend actions go through helpers, and their outcome is
 * written back to the controls. Routes at the top let other scenes and links open the scene by
 * user id.
 */
#include "game/friends/profile/user_profile_presenter.h"

#include "engine/device/device.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/friends.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player.h"
#include "game/app/player_profile.h"
#include "game/app/profile_helper.h"
#include "game/app/sharing/social_connector_helper.h"
#include "game/app/sound/sound_player.h"
#include "game/friends/friend_list/friend_button_executor.h"
#include "game/friends/friend_list/friend_list_views.h"
#include "game/friends/profile/favorite_card_select_presenter.h"
#include "game/friends/profile/profile_popups.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/ui/card/profile_view.h"
#include "game/ui/popup/message.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/friend_service.h"
#include "shared/services/music_service.h"

namespace Game {

REGISTER(ProfileDeckView, _publicSettingView, _privateSettingView);
REGISTER(MusicWishListView, _jackets);
REGISTER(UserProfilePresenter, _characterImage, _friendButtonBase, _profileView, _deckView, _clearCountView,
         _nameInput, _commentInput, _rankText, _wishListView, _musicShopButtonText, _pages, _ratingInfoButton,
         _musicShopButton, _clubButton, _changeHonorButton, _rankDetailButton, _profileOptionButton, _idCopyButton,
         _prevArrow, _nextArrow, _changeCharacterButton, _shareButton, _showInOwnProfileObjects,
         _showInOthersProfileObjects);

namespace {

Task<> OpenAsync(std::int64_t userId) { return SceneManager::LoadSceneAsync<UserProfilePresenter>(userId); }

/// A link may name the player; without one it is the player's own profile.
Task<> OpenLinkAsync(Route::Parameters parameters) {
  // A missing or unreadable id falls back to 0, the player's own profile: "123" opens player 123,
  // while "abc" opens one's own.
  std::int64_t userId = 0;
  if (!parameters.IsEmpty()) userId = TryParseLong(parameters.First()).value_or(0);
  return OpenAsync(userId);
}

// Neither object is used again here; constructing them is what puts the routes in place. The first
// takes a typed user id, the second the text parameters of a link.
const Route route = Route::ToScene<UserProfilePresenter>(Routes::UserProfile, &OpenAsync);
const Route link(Routes::UserProfile.Target, &OpenLinkAsync);

}  // namespace

void ProfileDeckView::ShowDeck(Ref<Deck> deck, bool hidden) {
  _privateSettingView->SetActive(hidden);
  _publicSettingView->SetActive(!hidden);
  // The base class must be named, because the two-argument ShowDeck declared in this class hides
  // the inherited one.
  if (!hidden) DeckView::ShowDeck(std::move(deck));
}

void MusicWishListView::SetList(const Array<int>& musicIds) {
  // Unknown songs are dropped before slots are handed out, so they leave no gap: of ids 5, 6 and 7
  // with 6 unknown, 5 and 7 take the first two slots.
  const auto songs = musicIds.Select([](int id) { return MusicMaster::GetOrDefault(id); }).Where([](const auto& song) {
    return song != nullptr;
  });
  SetActive(!songs.IsEmpty());
  // Bounded by both counts, since either the songs or the slots may run out first. Slots past the
  // last song are not touched and keep the state they had.
  for (int index = 0; index < std::min(songs.Count(), _jackets.Count()); ++index) {
    _jackets[index]->SetActive(true);
    // The textures load independently of each other and nothing waits for them, so the scene can
    // open before the jackets arrive.
    BindAsync(songs[index]->GetTextureAsync(), _jackets[index]).Forget();
  }
}

Task<> UserProfilePresenter::InitializeAsync() {
  SetTitle(GameText::Others, GameText::Profile);
  return Base::InitializeAsync();
}

// Reads _isShowingMyOwnProfile, so the flag has to be set before this is called.
Task<Ref<UserDetailProfile>> UserProfilePresenter::LoadAsync(std::int64_t userId) {
  if (!_isShowingMyOwnProfile) {
    const auto other = co_await ApiClient::Create<IFriendService>().GetUserDetailProfileAsync(userId);
    // A card that the master data does not know, as only a damaged answer names, is left out, as an empty slot is.
    other->Cards.RemoveAll([](const auto& entry) { return !entry.Value || !CardMaster::ContainsKey(entry.Value->Id); });
    co_return other;
  }
  // The player's own record: edits of the name and comment show here at once.
  const auto profile = Player::Data()->ToUserDetailProfile();
  // The wish list is fetched separately and put into the profile, so that both kinds of profile
  // reach the views in the same form.
  profile->MusicWishlists = co_await ApiClient::Create<IMusicService>().GetMyMusicWishListAsync();
  co_return profile;
}

// For another player, a chosen card that the master data does not know counts as not chosen. The
// deck is then searched in order, skipping ids that have no entry in Cards: with deck ids 11 and
// 12 and an entry for 12 alone, card 12 is returned. LoadAsync has already removed empty and
// unknown entries, so a card found there can be displayed.
Ref<Card> UserProfilePresenter::DisplayCard() const {
  if (_isShowingMyOwnProfile) return Player::Profile().GetProfileDisplayCard();
  if (const auto& card = _profile->Profile->ProfileCard; card && CardMaster::ContainsKey(card->Id)) return card;
  if (!_profile->MainDeck) return nullptr;
  for (const int cardId : _profile->MainDeck->MainCardIds()) {
    if (const auto* card = _profile->Cards.Find(cardId)) return *card;
  }
  return nullptr;
}

Task<> UserProfilePresenter::InitializeAsync(std::int64_t userId) {
  // Must come before LoadAsync, which chooses its source by this flag. The visibility of the own
  // and others' objects below depends on it too.
  _isShowingMyOwnProfile = userId == 0 || Player::IsMe(userId);
  _profile = co_await LoadAsync(userId);
  const Array<ProfileAccessType> hidden = _profile->ProfileDisables;

  if (const auto card = DisplayCard()) {
    BindAsync(card->LoadTransparentImageAsync(), _characterImage, {}, true).Forget();
  } else {
    // Without a card the image is switched off, as there is no texture to bind to it.
    _characterImage->SetActive(false);
  }
  BindProfile(hidden);
  for (const auto& object : _showInOwnProfileObjects) object->SetActive(_isShowingMyOwnProfile);
  for (const auto& object : _showInOthersProfileObjects) object->SetActive(!_isShowingMyOwnProfile);
  BindButtons(hidden);
  BindInputs();
  BindPages();
}

void UserProfilePresenter::BindProfile(const Array<ProfileAccessType>& hidden) {
  _profileView->SetData(_profile->Profile);
  SetInt(_rankText, _profile->Profile->Level->Value);
  _deckView->Initialize(false, _profile, false);
  // One setting, MainUnitPower, hides the deck as a whole and not just its power.
  _deckView->ShowDeck(_profile->MainDeck, hidden.Contains(ProfileAccessType::MainUnitPower));
  _clearCountView->SetData(_profile->ChartClearInfos, hidden);
  _wishListView->SetList(_profile->MusicWishlists);
}

void UserProfilePresenter::BindButtons(const Array<ProfileAccessType>& hidden) {
  // Taken from the loaded profile and not from the id the scene was opened with, which may be 0.
  // The handlers below pass it on to other scenes, which thus receive the player's real id.
  const std::int64_t userId = _profile->Profile->Id;
  _friendButtonBase->UpdateButton(userId, _profile->FriendStatus);
  _friendButtonBase->OnPressed().Subscribe(this, [this](FriendButtonBase::Pressed pressed) {
    return FriendActionAsync(pressed);
  });

  // The rating popup lists songs with their cleared charts and scores, so it would give away part
  // of what the clear settings hide. Hiding any one of the three items is enough to remove the
  // button.
  const bool ratingShown = !hidden.Contains(ProfileAccessType::HighscoreRating) &&
                           !hidden.Contains(ProfileAccessType::ClearMusicCount) &&
                           !hidden.Contains(ProfileAccessType::FullComboMusicCount);
  _ratingInfoButton->SetActive(ratingShown);
  AddSE(_ratingInfoButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<UserRatingPopUp>(_profile);
  });
  SetShowPopup<UserRankDetailPopUp>(AddSE(_rankDetailButton->OnClick()));
  SetShowPopup<ProfileConfigPopup>(AddSE(_profileOptionButton->OnClick()));

  // A hidden id leaves the button in place but not pressable, unlike the rating button, which
  // disappears.
  _idCopyButton->SetInteractable(!hidden.Contains(ProfileAccessType::PlayerId));
  AddSE(_idCopyButton->OnClick()).Subscribe(this, [this] {
    Device::SetClipboard(_profile->Profile->PlayerId);
    ShowMessageAsync(GameText::Copied).Forget();
  });

  _musicShopButtonText->SetText(_isShowingMyOwnProfile ? GameText::ToMusicShop : GameText::MusicPresent);
  AddSE(_musicShopButton->OnClick()).Subscribe(this, [userId] { return Routes::PlayersMusicShop.OpenAsync(userId); });
  AddSE(_clubButton->OnClick()).Subscribe(this, [userId] { return Routes::Club.OpenAsync(userId, false); });
  AddSE(_changeHonorButton->OnClick()).Subscribe(this, [] { return Routes::Honor.OpenAsync(); });
  AddSE(_changeCharacterButton->OnClick()).Subscribe(this, [] {
    SceneManager::LoadSceneAsync<FavoriteCardSelectPresenter>([](Ref<FavoriteCardSelectPresenter> scene) {
      // Each press makes a new model, so choices left unsaved on an earlier visit do not come
      // back.
      scene->Initialize(New<FavoriteCardSelectModel>());
    }).Forget();
  });
  AddSE(_shareButton->OnClick()).Subscribe(this, [] {
    SocialConnectorHelper::ShareWithScreenshotAsync(GameText::ShareProfile,
                                                    DeepLinkManager::CreateQueryString(DeepLinkTarget::UserProfile))
        .Forget();
  });
}

void UserProfilePresenter::BindInputs() {
  // Both edit the signed-in player's own record, and show what it holds once the server has answered.
  _nameInput->SetText(_profile->Profile->Nickname);
  _nameInput->OnEndEdit().Subscribe(this, [this](std::string text) { return EditNicknameAsync(std::move(text)); });
  _commentInput->SetText(_profile->Profile->Comment);
  _commentInput->OnEndEdit().Subscribe(this, [this](std::string text) { return EditCommentAsync(std::move(text)); });
}

Task<> UserProfilePresenter::EditNicknameAsync(std::string nickname) {
  co_await ProfileHelper::EditNicknameAsync(std::move(nickname));
  // The text is read back from the player's record, whether the edit was accepted or not. After a
  // refused name the field returns to the old one, so the result needs no branch here.
  _nameInput->SetText(Player::Profile().Nickname());
}

Task<> UserProfilePresenter::EditCommentAsync(std::string comment) {
  co_await ProfileHelper::EditCommentAsync(std::move(comment));
  _commentInput->SetText(Player::Profile().Get()->Comment);
}

Task<> UserProfilePresenter::FriendActionAsync(FriendButtonBase::Pressed pressed) {
  const auto status = co_await FriendButtonExecutor::ExecuteButtonAsync(pressed.UserId, pressed.Type);
  // Without a status in return, the button keeps its present state.
  if (status) _friendButtonBase->UpdateButton(pressed.UserId, *status);
}

void UserProfilePresenter::BindPages() {
  // The index itself is not checked here. It stays within the pages because the subscription below
  // disables each arrow at its end: with three pages, index 0 disables the previous arrow and
  // index 2 the next one.
  AddSE(_prevArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] { _pageIndex.SetValue(_pageIndex.Value() - 1); });
  AddSE(_nextArrow->OnClick(), OutgameSE::Select).Subscribe(this, [this] { _pageIndex.SetValue(_pageIndex.Value() + 1); });
  // Subscribing also draws the first page, since a ReactiveProperty hands its current value, 0, to
  // a new subscriber. That sets the arrows and leaves a single page active before any press.
  _pageIndex.Subscribe(this, [this](int index) {
    // The power details belong to the deck view, so they are closed on a page change and do not
    // stay open over another page.
    _deckView->HideTotalPowerDetailWindow();
    _prevArrow->SetInteractable(index > 0);
    _nextArrow->SetInteractable(index < _pages.Count() - 1);
    for (int page = 0; page < _pages.Count(); ++page) _pages[page]->SetActive(page == index);
  });
}

}  // namespace Game
