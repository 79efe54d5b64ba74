/*
 * Lets the player choose the set list that a deck's power is reckoned for, and tells the deck
 * screen of it. The view loads the event's set lists once, picks a starting one and draws it; the
 * change button opens the popup over the same models. The popup hands back a model or nothing, and
 * a new choice is saved before it is drawn. Both the first draw and each change go through
 * ShowSetlist, which is also where listeners hear of the set list through _onChangeSpecific.
 */
#include "game/events/medley/medley_event_specific_select_view.h"

#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/cards/deck/deck_event_view.h"
#include "game/cards/deck/medley_jackets_view.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_medley_texts.h"
#include "shared/services/event_medley_service.h"

namespace Game {

REGISTER(MedleyEventSpecificSelectView, _changeButton, _setlistName, _deckEventView, _jackets, _highScore, _rank,
         _rankOrdinal, _playObject, _noPlayObject, _deckEventCardView);
REGISTER(MedleyEventSpecificSelectPopup, _listView);

Task<> MedleyEventSpecificSelectView::InitializeAsync(Ref<EventMaster> event, Ref<IParameterBonusMaster> current) {
  // Without the rankings the deck is reckoned without a set list; an ended event says nothing of it here.
  const auto asked = co_await ApiClient::Create<IEventMedleyService>()
                         .GetSetlistRankingsAsync.Handling(TermEnded)(event->Id)
                         .Settled();
  if (!asked.IsSucceeded()) SetActive(false);
  const auto answer = asked.Result();
  if (answer.IsRefused()) co_return SetActive(false);
  // The force flag lifts the locks: a deck may be reckoned for a set list that the player lacks
  // the points or tickets to play.
  _cellModels = EventMedleySelectCellModel::CreateCellModels(event, **answer, /*isForceUnlock=*/true);
  // Has to come before the choice below, which falls back on the first model and so needs at least
  // one.
  if (_cellModels.IsEmpty()) co_return SetActive(false);

  const auto saved = EventSpecificSelectSaveData::Load();
  // A bonus of another kind casts to null here, and the saved id is used in its place.
  const auto given = current.As<EventMedleySetlistMaster>();
  const int chosen = given ? given->AggregationPrimaryKey : saved->AggregationId;
  const int index =
      _cellModels.FindIndex([&](const auto& model) { return model.Setlist->AggregationPrimaryKey == chosen; });
  // An id that is not in the list gives -1, which is raised to 0. With set lists 11, 12 and 13, a
  // chosen 12 gives index 1, while 99 gives the first. A handed-in set list that is out of its
  // term also ends at the first, not at the saved one.
  _current = _cellModels[std::max(index, 0)];
  AddSE(_changeButton->OnClick()).Subscribe(this, [this] { return ChangeAsync(); });
  ShowSetlist();
}

Task<> MedleyEventSpecificSelectView::ChangeAsync() {
  const auto chosen = co_await ShowPopupAsync<MedleyEventSpecificSelectPopup>(_cellModels);
  // Cancelling leaves the set list, the saved choice and the listeners as they were.
  if (!chosen) co_return;
  _current = chosen;
  // The save is loaded afresh and only its id replaced, so its other contents stay. Only a choice
  // made in the popup is saved; a set list handed in by the screen is not.
  const auto saved = EventSpecificSelectSaveData::Load();
  saved->AggregationId = chosen->Setlist->AggregationPrimaryKey;
  saved->Save();
  ShowSetlist();
}

// Needs _current to be set, which both callers do just before.
void MedleyEventSpecificSelectView::ShowSetlist() {
  const auto& setlist = _current->Setlist;
  _jackets->SetData(setlist->MusicIds);
  const bool hasCards = setlist->BonusCardIds.Any();
  _deckEventView->SetActive(setlist->SpecificBonusCharacterIds.Any() && !hasCards);
  if (_deckEventView->IsActiveSelf()) _deckEventView->SetData(setlist);
  _setlistName->SetText(setlist->Name);
  _deckEventCardView->SetActive(hasCards);
  _deckEventCardView->SetData(setlist);

  ShowSetlistStanding(_current->RankInfo, _playObject, _noPlayObject, _highScore, _rank, _rankOrdinal);
  _jackets->SetActive(true);
  // Sent last, so that the view already shows the set list when its listeners reckon the deck
  // again.
  _onChangeSpecific.OnNext(setlist);
}

Task<std::optional<EventMedleySelectCellModel>> MedleyEventSpecificSelectPopup::ShowAsync(
    Array<EventMedleySelectCellModel> models) {
  SetTitle(GameText::ChallengeMusicMedleyChange);
  _listView->Initialize();
  _listView->SetList(models);
  // The choice is stored before the popup starts to hide, because ShowAsync returns _chosen as
  // soon as the hiding is over. When nothing was selected it is still empty, and that is how a
  // cancel is told.
  AddSE(_listView->OnSelected()).Subscribe(this, [this](const EventMedleySelectCellModel& model) {
    _chosen = model;
    HideAsync().Forget();
  });
  co_await AddCancelButtonAsync();
  co_await Base::ShowAsync();
  co_await WaitHideAsync();
  co_return _chosen;
}

}  // namespace Game
