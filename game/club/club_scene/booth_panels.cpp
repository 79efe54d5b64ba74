/*
 * Fills the two panels of the club scene, one for the player's own club and one for a club being
 * visited, and the medley display inside the latter. MyClubView wires its buttons to routes and
 * popups, rebuilds the stage when the deck selector reports a change, and keeps in the shared
 * ClubContext whether and where to reopen the medley list. OtherClubView passes the club on to
 * MedleyView, which pages through the active medleys and gives the songs of the one shown to
 * MedleyIconGrid. The Initialize methods subscribe to buttons, so calling one twice on a view
 * would double its handlers.
 */
#include "game/club/club_scene/booth_panels.h"

#include "engine/text/rich_text.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player_profile.h"
#include "game/app/player_songs.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/club/booth/dj_booth_medley_edit_presenter.h"
#include "game/club/booth/guest_book_presenter.h"
#include "game/club/booth/medley_edit_list_popup.h"
#include "game/club/club_scene/club_deck_selector.h"
#include "game/club/club_scene/club_presenter.h"
#include "game/club/customise/club_customize_presenter.h"
#include "game/club/items/club_item_list_popup.h"
#include "game/home/home_tab_view.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_item_object.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/card/profile_view.h"
#include "game/ui/navigation/indicator.h"
#include "game/ui/widgets/number_badge.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/home_service.h"

namespace Game {

REGISTER(MedleyIconGrid, _isDisplayAllCharts, _cellImage, _noOwndedImage, _noSetMusicImage);
REGISTER(MedleyView, _playButton, _medleyNameText, _medleyIcon, _leftButton, _rightButton, _indicator);
REGISTER(MyClubView, _homeTabView, _likeButton, _likeBadge, _visitButton, _mixHourButton, _guestBookButton,
         _guestBookNewBadge, _medleyEditButton, _clubCustomizeButton, _deckSelector);
REGISTER(OtherClubView, _visitButton, _likeButton, _likeDoneImage, _shopButton, _guestBookButton, _itemListButton,
         _profile, _medleyView);

// The three image arrays run in parallel, so the two mark arrays must be at least as long as the
// part of _cellImage that is filled. Songs beyond the last cell are ignored. With 3 songs and 5
// cells, places 0 to 2 are set; places 3 and 4 are hidden if _isDisplayAllCharts is false, and
// otherwise left as they were.
void MedleyIconGrid::SetData(const Array<Ref<MusicMaster>>& musics, bool isShowNoOwnedInfo) {
  // All cells are hidden first and the loop brings back those in use, so a shorter medley leaves
  // no jackets from a longer one shown before.
  if (!_isDisplayAllCharts) {
    for (const auto& cell : _cellImage) SetActiveFromParent(cell, false);
  }
  for (int index = 0; index < std::min(musics.Count(), _cellImage.Count()); ++index) {
    const Ref<MusicMaster>& music = musics[index];
    SetActiveFromParent(_cellImage[index], true);
    // The cell has just been brought back, and its image alone is switched off for a null song, so
    // the place remains to carry the empty mark.
    _cellImage[index]->SetActive(music != nullptr);
    // The jacket loads on its own, and the loop goes on to the next place without waiting for it.
    if (music) BindAsync(music->GetTextureAsync(), _cellImage[index]).Forget();
    // The null test comes first because the later tests use the song. A song outside its valid
    // term gets no mark, even if the player does not own it.
    _noOwndedImage[index]->SetActive(music && isShowNoOwnedInfo && music->IsValidTerm() &&
                                     !Player::Songs().IsOwnedMusic(music));
    _noSetMusicImage[index]->SetActive(music == nullptr);
  }
}

// Inactive medleys are dropped, so positions and the indicator count the active ones. With none
// left it returns before any button is wired and before Show, which needs at least one medley.
void MedleyView::Initialize(Ref<UserClubResponse> club, bool isSharedSetList) {
  _club = club;
  _medleys = club->Medleys.Where([](const auto& medley) { return medley->IsActive; });
  if (_medleys.IsEmpty()) return;

  _indicator->SetUp(_medleys.Count());
  Show(0);
  AddSE(_leftButton->OnClick(), OutgameSE::Select).Subscribe(this, [this] { Show(-1); });
  AddSE(_rightButton->OnClick(), OutgameSE::Select).Subscribe(this, [this] { Show(1); });
  // The current medley is read at the click, so this one handler serves whichever medley is on
  // show. An invalid one gives an empty task and nothing opens.
  AddSE(_playButton->OnClick()).Subscribe(this, [this, isSharedSetList] {
    if (!_currentMedley || !_currentMedley->IsValidMedley()) return Task<>();
    return Routes::PlayBoothMedley.OpenAsync(_club, _currentMedley,
                                             isSharedSetList ? BoothMedleyPlay::SharedSetList : BoothMedleyPlay::Booth);
  });
}

// Moves by a number of places from the medley now shown, or goes to the first if none is shown
// yet. With 3 medleys and the second on show, Show(1) gives position 2, the counter "(3/3)" and no
// right arrow; a further Show(1) would be clamped to 2 again. The list must not be empty, as the
// upper bound of the clamp would then be -1, below the lower one.
void MedleyView::Show(int move) {
  const int shown = _medleys.IndexOf(_currentMedley);
  const int position = std::clamp(shown < 0 ? 0 : shown + move, 0, _medleys.Count() - 1);
  _currentMedley = _medleys[position];
  _medleyIcon->SetData(_currentMedley->GetMusics(), false);

  std::string name = _currentMedley->Title;
  const int count = _medleys.Count();
  // A lone medley gets no counter, and its arrows are hidden below.
  if (count >= 2) name += Format("({0}/{1})", position + 1, count);
  _medleyNameText->SetText(name);
  // An invalid medley can still be paged to and looked at, but not played.
  _playButton->SetInteractable(_currentMedley->IsValidMedley());
  _leftButton->SetActive(count >= 2 && position > 0);
  _rightButton->SetActive(count >= 2 && position < count - 1);
  _indicator->MoveTo(position);
}

namespace {

/// The own stage again, from the deck on show, with only the effects that always run.
Task<> RebuildStageAsync(Ref<ClubBackgroundModule> background) {
  co_await background->SetAsync();
  background->ToggleEffectAll(&ClubBackgroundModule::AlwaysAnimates);
}

}  // namespace

// The club and context are captured by the handlers that need them, which keeps both objects alive
// as long as those subscriptions.
void MyClubView::Initialize(Ref<ClubBackgroundModule> background, Ref<UserClubResponse> club,
                            Ref<ClubContext> context) {
  _homeTabView->Initialize(TypeOf<ClubPresenter>());
  RefreshBadges();
  AddSE(_likeButton->OnClick()).Subscribe(this, [this] { return ShowLikesAsync(); });
  AddSE(_visitButton->OnClick()).Subscribe(this, [] { return Routes::ClubVisit.OpenAsync(false); });
  AddSE(_mixHourButton->OnClick()).Subscribe(this, [] { return Routes::DJSimulatorDeckSelect.OpenAsync(); });
  AddSE(_guestBookButton->OnClick()).Subscribe(this, [] { return GuestBookPresenter::LoadAsync(Player::Profile().Id()); });
  AddSE(_medleyEditButton->OnClick()).Subscribe(this, [this, club, context] { return EditSetlistsAsync(club, context); });
  SetLoadScene<ClubCustomizePresenter>(AddSE(_clubCustomizeButton->OnClick()));

  _deckSelector->Initialize();
  // The selector's first notice came inside its set-up; each later one rebuilds the stage from the deck on show.
  _deckSelector->OnChange().Subscribe(this, [background] { return RebuildStageAsync(background); });
  // The exchange reads the flag and clears it in one step, so one return to the club opens the
  // list once. The opening is not awaited, since this method is no task.
  if (std::exchange(context->IsOpenMedleyListPopup, false)) EditSetlistsAsync(club, context).Forget();
}

Task<> MyClubView::EditSetlistsAsync(Ref<UserClubResponse> club, Ref<ClubContext> context) {
  // The tutorial goes straight to its first medley's songs.
  if (TutorialManager::IsTutorial()) {
    // Without a medley the tutorial branch does nothing.
    if (const auto medley = club->Medleys.FirstOrDefault()) {
      co_await SceneManager::LoadSceneAsync<DJBoothMedleyEditPresenter>(medley);
    }
    co_return;
  }
  const auto popup = co_await PopupCreator::CreateAsync<MedleyEditListPopup>();
  popup->SetTitle(GameText::SetlistEdit);
  // Coming back to the club opens the list again where it was left.
  popup->OnLoadScene().Subscribe(popup, [context](int index) {
    // The context outlives this view, so Initialize finds the flag and the index there when the
    // player comes back.
    context->IsOpenMedleyListPopup = true;
    context->PopupScrollIndex = index;
  });
  // The index is not cleared along with the flag, so a list opened by the button also starts at
  // the last place kept in this context. A fresh context starts at 0.
  co_await ShowPopupAsync(popup, club, context->PopupScrollIndex);
}

Task<> MyClubView::ShowLikesAsync() {
  co_await Routes::LikeList.OpenAsync();
  // Set up again after the like list's task has ended, so the badges follow what changed
  // meanwhile.
  RefreshBadges();
}

void MyClubView::RefreshBadges() {
  _likeBadge->SetUp(NotificationType::Like);
  _guestBookNewBadge->SetUp(NotificationType::GuestBook);
}

// Expects the phase to be up to date already: ClubPresenter moves it on to StartClub while the
// scene is being initialized, before this is called. In a phase not named here nothing is pointed
// at.
void MyClubView::ShowTutorialNavigator() {
  switch (Player::Profile().TutorialPhase()) {
    case TutorialPhase::FinishCustomize: TutorialNavigator::Show(_medleyEditButton, {}, 0, true); break;
    case TutorialPhase::StartClub: TutorialNavigator::Show(_clubCustomizeButton, {}, 10, true); break;
    default: break;
  }
}

void OtherClubView::Initialize(Ref<UserClubResponse> club, bool isSharedSetList) {
  const std::int64_t ownerId = club->Profile->Id;
  AddSE(_visitButton->OnClick()).Subscribe(this, [] { return Routes::ClubVisit.OpenAsync(false); });
  // One state drives both widgets. Available shows the button, IsAlreadyLike shows the done image,
  // and any other value hides both.
  _likeButton->SetActive(club->LikeAvailable == LikeAvailable::Available);
  _likeDoneImage->SetActive(club->LikeAvailable == LikeAvailable::IsAlreadyLike);
  AddSE(_likeButton->OnClick()).Subscribe(this, [this, ownerId] { return InvokeSendLikeAsync(ownerId); });
  AddSE(_shopButton->OnClick()).Subscribe(this, [ownerId] { return Routes::PlayersMusicShop.OpenAsync(ownerId); });
  AddSE(_guestBookButton->OnClick()).Subscribe(this, [ownerId] { return GuestBookPresenter::LoadAsync(ownerId); });
  AddSE(_itemListButton->OnClick()).Subscribe(this, [club] {
    return Routes::PlacedClubItems.OpenAsync(club->Profile, club->Club);
  });
  _profile->SetData(club->Profile);
  _medleyView->Initialize(club, isSharedSetList);
}

// The result is not looked at, so an accepted like and one refused for the limit both lead to the
// swap below. The swap is made on the spot, without fetching the club again.
Task<> OtherClubView::InvokeSendLikeAsync(std::int64_t userId) {
  // Refused for the limit, the one like of the day has been given all the same: so ends a like sent again after its
  // answer was lost, or one given from another device meanwhile.
  co_await ApiClient::Create<IHomeService>().SendLikeAsync.Handling(ApiStatusCode::LimitExceed)(userId);
  _likeButton->SetActive(false);
  _likeDoneImage->SetActive(true);
}

}  // namespace Game
