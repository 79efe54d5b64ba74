/*
 * Opens visits to other players' clubs and lists the likes exchanged with them. ClubVisitPopup
 * hands the choice of a random player or a friend to a ClubVisitModel, and both ways meet in
 * LoadSceneAsync, which opens the club or plays a medley. The like list passes a tap on a cell's
 * visit button up through LikeListView to LikeListPopUp, which closes itself and opens that
 * player's club. The routes let other code and links reach both popups.
 */
#include "game/friends/friend_list/club_visit.h"

#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/club.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/ui/card/profile_view.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/popup/message.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/dj_booth_service.h"

namespace Game {

REGISTER(ClubVisitPopup, _randomVisitButton, _friendVisitButton);
REGISTER(LikeListCell, _profileView, _date, _visitButton);
REGISTER(LikeListView);
REGISTER(LikeListPopUp, _view, _tab, _totalReceivedLikes, _likeTakeCount, _emptyMessage);

namespace {

Task<> OpenClubVisitAsync(bool isDirectMedley) { return ShowPopupAsync<ClubVisitPopup>(isDirectMedley); }

/// `popup:ClubVisitPopup,true` goes straight to the medley.
Task<> OpenClubVisitLinkAsync(Route::Parameters parameters) {
  // Index 1 is the part after the comma. A link without it, or with a value other than exactly
  // "true", makes a plain visit.
  return OpenClubVisitAsync(parameters.Count() > 1 && parameters[1] == "true");
}

Task<> OpenLikeListAsync() { return ShowPopupAsync<LikeListPopUp>(); }

// Built during static initialization, these objects tie each route to its function. The club visit
// has two: one takes a typed flag, the other the text parameters of a link.
const Route clubVisitRoute(Routes::ClubVisit, &OpenClubVisitAsync);
const Route clubVisitLink(Routes::ClubVisit.Target, &OpenClubVisitLinkAsync);
const Route likeListRoute(Routes::LikeList, &OpenLikeListAsync);

}  // namespace

// Visits.

Task<> ClubVisitModel::VisitRandomAsync(bool isDirectMedley) {
  const std::int64_t userId = co_await ApiClient::Create<IDJBoothService>().GetRandomUserIdAsync();
  co_await LoadSceneAsync(isDirectMedley, userId);
}

Task<> ClubVisitModel::VisitFriendAsync(bool isDirectMedley) {
  const Ref<FriendSelectPopup> picker = co_await PopupCreator::CreateAsync<FriendSelectPopup>();
  // Kept weak because the callbacks below hold the model strongly; a strong reference back could
  // keep picker and model alive through each other.
  _friendPopup = picker;
  picker->SetTitle(GameText::FriendVisit);
  // The pick keeps the model, whose opener may be gone by the time the player picks.
  const Ref<ClubVisitModel> self = this;
  const auto context = New<FriendListContext>(
      [self, isDirectMedley](std::int64_t userId) { return self->LoadSceneAsync(isDirectMedley, userId); },
      [](const Ref<Button>& button, const FriendListContext::Entry&) { button->SetText(GameText::Visit); },
      [self] { self->HidePicker(); });
  co_await picker->ShowAsync(context);
}

void ClubVisitModel::HidePicker() {
  // After a random visit there is no picker, so the lock fails and nothing happens. LoadSceneAsync
  // can therefore call this for both kinds of visit.
  if (const auto picker = _friendPopup.Lock()) picker->HideAsync().Forget();
}

Task<> ClubVisitModel::LoadSceneAsync(bool isDirectMedley, std::int64_t userId) {
  // A plain visit needs nothing more from the server here, so the picker goes at once. A direct
  // one hides it only when a medley to play has been found.
  if (!isDirectMedley) {
    HidePicker();
    co_return co_await Routes::Club.OpenAsync(userId, false);
  }
  const auto club = co_await ApiClient::Create<IDJBoothService>().GetUserClubAsync(userId);
  // The filter keeps the order: of three medleys where the first is inactive and the others
  // active, the second is played. First is reached only after the check for an empty result.
  const auto active = club->Medleys.Where([](const Ref<DJBoothMedley>& medley) { return medley->IsActive; });
  if (active.IsEmpty()) {
    // The pick stays open, for someone else.
    co_return co_await ShowMessageAsync(GameText::SetlistNotSet);
  }
  HidePicker();
  // Not awaited, so the visit counts as done once the medley has been set off, not when it ends.
  Routes::PlayBoothMedley.OpenAsync(club, active.First(), BoothMedleyPlay::Visit).Forget();
}

Task<> ClubVisitPopup::ShowAsync(bool isDirectMedley) {
  SetTitle(GameText::ClubVisit);
  // Both buttons share this model, and their handlers keep it alive after ShowAsync has ended.
  const auto model = New<ClubVisitModel>();
  AddSE(_randomVisitButton->OnClick()).Subscribe(this, [this, model, isDirectMedley] {
    return VisitAsync(model, isDirectMedley, false);
  });
  AddSE(_friendVisitButton->OnClick()).Subscribe(this, [this, model, isDirectMedley] {
    return VisitAsync(model, isDirectMedley, true);
  });
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

Task<> ClubVisitPopup::VisitAsync(Ref<ClubVisitModel> model, bool isDirectMedley, bool isFriend) {
  // After this wait only the parameters are used, not the popup's fields. The model arrives as a
  // counted reference, so it lasts through the visit even if the popup does not.
  co_await HideAsync();
  if (isFriend) {
    co_await model->VisitFriendAsync(isDirectMedley);
  } else {
    co_await model->VisitRandomAsync(isDirectMedley);
  }
}

// Likes.

void LikeListCell::UpdateData(const Ref<Shared::Like>& like) {
  _profileView->SetData(like->TargetUser);
  // As the server wrote it, without a time zone.
  _date->SetText(like->CreatedDateTime.ToString("MM/dd HH:mm"));
}

Observable<> LikeListCell::OnClickVisitButton() const { return _visitButton->OnClick(); }

void LikeListView::InitializeView(const Ref<LikeListCell>& view) {
  // A plain pointer, since a counted one held by a subscription to the cell's own button could
  // keep the cell alive. The like is looked up at the tap rather than now, so it is the one the
  // cell shows at that moment.
  const LikeListCell* cell = view.Get();
  view->OnClickVisitButton().Subscribe(this, [this, cell] { _onClickVisitButton.OnNext(DataOf(*cell)); });
}

Array<Ref<Shared::Like>> LikeListPopUp::OfTab(const Array<Ref<Shared::Like>>& likes, int tab) {
  // Tab 0 keeps likes whose Received is true; for tab 1 the comparison turns round and keeps those
  // where it is false.
  return likes.Where([tab](const Ref<Shared::Like>& like) { return like->Received == (tab == 0); });
}

Task<> LikeListPopUp::ShowAsync() {
  const Array<std::string> tabNames = {GameText::UsersSentMeLikes, GameText::UsersISentLikes};
  SetTitle(GameText::LikeList);
  const auto toggles = _tab->Create(tabNames.Select([](const std::string& name) { return Tab::Caption(name); }));
  co_await AddCloseButtonAsync();
  // The popup is shown before the likes are fetched, so the player sees it open while the server
  // answers. The list and the counts are filled in afterwards.
  co_await Base::ShowAsync();

  const Ref<LikeResponse> likes = co_await ApiClient::Create<IHomeService>().GetAllLikesAsync();
  _view->Initialize();
  OnSelectChanged(toggles).Subscribe(this, [this, likes, tabNames](int tab) {
    _view->SetList(OfTab(likes->Likes, tab), 0);
    // The notice names the chosen tab and is switched with each change, so it goes away again when
    // the other tab has entries.
    _emptyMessage->SetText(GameText::HasNobody.Format(tabNames[tab]));
    _emptyMessage->SetActive(OfTab(likes->Likes, tab).IsEmpty());
  });
  _view->OnSelected().Subscribe(this, [this] { HideAsync().Forget(); });
  AddSE(_view->OnClickVisitButton()).Subscribe(this, [this](const Ref<Shared::Like>& like) {
    // The like is passed in by the event, so the club can open without waiting for the popup to
    // finish hiding.
    HideAsync().Forget();
    Routes::Club.OpenAsync(like->TargetUser->Id, false).Forget();
  });
  // The total is the server's own count, not the length of the list, which holds only the newest
  // likes.
  SetInt(_totalReceivedLikes, likes->LikeReceivedCount);
  _likeTakeCount->SetText(GameText::ShowingNewest.Format(GetValue(CommonValueType::LikeEachTakeCount)));
}

}  // namespace Game
