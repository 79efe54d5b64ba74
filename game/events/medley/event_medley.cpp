/*
 * Shows a medley event's set lists and starts the live for the chosen one. The buttons on the
 * event top lead to the room select or to the set list select, which asks the server for the
 * player's rankings and joins them with the master rows into one model for each set list. The
 * cells draw themselves from these models alone, and a selected model is turned into a live start
 * that leads back to the select. The deck's set list chooser shares the models, the list and
 * ShowSetlistStanding, but with the locks lifted.
 */
#include "game/events/medley/event_medley.h"

#include "engine/render/image.h"
#include "game/app/api_client.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/multi.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/cards/deck/deck_event_view.h"
#include "game/cards/deck/medley_jackets_view.h"
#include "game/events/event_top_presenter.h"
#include "game/events/medley/event_medley_live_mode.h"
#include "game/events/medley/medley_kind.h"
#include "game/live/live_start_info.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_medley_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/ui/popup/message.h"
#include "pumice/extensions/string_extensions.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(EventMedleyButtons, _stockImages, _multiMedleyButton, _soloMedleyButton, _price, _currentNum);
REGISTER(EventMedleyModule, _buttons);
REGISTER(EventMedleySelectListCell, _title, _jackets, _highScore, _rank, _rankOrdinal, _playObject, _noPlayObject,
         _pointShortageText, _resourceIcon, _resourceShortageText, _deckEventView, _deckEventCardView);
REGISTER(EventMedleySelectListView);
REGISTER(EventMedleySelectPresenter, _listView, _eventPoint, _ticketIcon, _ticketNum);

namespace {

/// The event top unloads the module itself, so that it closes once.
const Route route = Route::ToScene<EventMedleySelectPresenter>(Routes::EventMedleySelect, [](Ref<EventMaster> event) {
  return SceneManager::LoadSceneAsync<EventMedleySelectPresenter>(event);
});

TextureTask TicketIconAsync(const EventMaster& event) {
  return StockMaster::Get(event.StockId)->GetFramelessIconAsync();
}

}  // namespace

Task<> EventMedleyButtons::RenderAsync(Ref<EventMaster> event) {
  SetActive(true);
  // The icon is awaited first, so the buttons get their handlers and the price its number only
  // once it has loaded.
  const auto icon = co_await TicketIconAsync(*event);
  for (const auto& image : _stockImages) image->SetTexture(icon);
  PointAggregateTermFilter(AddSE(_multiMedleyButton->OnClick()), event).Subscribe(this, [event] {
    Routes::MedleyRoomSelect.OpenAsync(event).Forget();
  });
  PointAggregateTermFilter(AddSE(_soloMedleyButton->OnClick()), event).Subscribe(this, [event] {
    Routes::EventMedleySelect.OpenAsync(event).Forget();
  });
  // The layout text is kept on the first call because SetText overwrites its "{0}"; a second
  // render would otherwise find only the finished price and have nowhere to put the new one.
  if (_priceFormat.empty()) _priceFormat = _price->GetText();
  _price->SetText(Format(_priceFormat, event->StockAmountPerUse));
  if (_currentNum) _currentNum->SetText(std::to_string(Player::Wallet().GetStockNum(event->StockId)));
}

Task<> EventMedleyModule::InitializeAsync(Ref<EventMedleyData>, Ref<EventMaster> event) {
  // The event's record goes unread here: the buttons need only the master row and the wallet.
  return _buttons->RenderAsync(event);
}

// Joins the event's set list rows with the player's answer. Rows out of their term are dropped and
// the rest follow Order. Ranks is keyed by the set list's aggregation, not by the row's own id,
// and a set list without an entry gets a null RankInfo, which the cells read as never played. The
// event points and the force flag are copied into each model, so a cell can judge its own locks.
Array<EventMedleySelectCellModel> EventMedleySelectCellModel::CreateCellModels(const Ref<Game::EventMaster>& event,
                                                                               const SetlistRankingData& data,
                                                                               bool isForceUnlock) {
  return EventMedleySetlistMaster::Where(
             [&](const auto& row) { return row->Aggregation()->EventPrimaryKey == event->Id && row->IsValidTerm(); })
      .OrderBy([](const auto& row) { return row->Order; })
      .Select([&](const Ref<EventMedleySetlistMaster>& row) {
        return EventMedleySelectCellModel{event, row, data.Ranks.GetValueOrDefault(row->AggregationPrimaryKey),
                                          data.EventPoint, isForceUnlock};
      });
}

// Having exactly the required points is enough: with a RequiredPoint of 1000, 999 stays locked and
// 1000 opens.
bool EventMedleySelectCellModel::IsUnlocked() const { return IsForceUnlock || EventPoint >= Setlist->RequiredPoint; }

bool EventMedleySelectCellModel::IsAffordable() const { return IsForceUnlock || EventMaster->HasResource(); }

// Exactly one of the two objects is on after the call. Without a rank the three texts keep what
// they last held, so they are meant to be seen only with the played object.
void ShowSetlistStanding(const Ref<EventRank>& rank, const Ref<GameObject>& played, const Ref<GameObject>& notPlayed,
                         const Ref<Text>& highScore, const Ref<Text>& rankText, const Ref<Text>& rankOrdinal) {
  played->SetActive(rank != nullptr);
  notPlayed->SetActive(rank == nullptr);
  if (!rank) return;
  SetInt(highScore, rank->Point);
  rankText->SetText(std::to_string(rank->Rank));
  rankOrdinal->SetText(GetOrdinal(rank->Rank));
}

// Sets the switches both on and off on each call, so that a cell given another model keeps no
// notice from the one before.
void EventMedleySelectListCell::UpdateData(const EventMedleySelectCellModel& model) {
  const auto& setlist = model.Setlist;
  _title->SetText(setlist->Name);
  _jackets->SetData(setlist->MusicIds);

  ShowSetlistStanding(model.RankInfo, _playObject, _noPlayObject, _highScore, _rank, _rankOrdinal);

  const bool unlocked = model.IsUnlocked();
  const bool affordable = model.IsAffordable();
  if (_button) _button->SetInteractable(unlocked && affordable);
  // At most one shortage is told, and the points come first: a locked set list that the player
  // also lacks tickets for shows only the points notice, and the ticket notice appears once it is
  // unlocked.
  SetActiveFromParent(_pointShortageText, !unlocked);
  if (!unlocked) _pointShortageText->SetText(GameText::UnlockWhenEventPointAbove.Format(setlist->RequiredPoint));
  SetActiveFromParent(_resourceShortageText, unlocked && !affordable);
  if (unlocked && !affordable) {
    // The ticket's icon is fetched only for a cell that shows the notice, and the cell does not
    // wait for it.
    BindAsync(TicketIconAsync(*model.EventMaster), _resourceIcon).Forget();
    _resourceShortageText->SetText(GameText::CanChallengeWhen.Format(model.EventMaster->StockAmountPerUse));
  }

  // The two bonus views exclude each other. Bonus cards win over bonus characters: a set list with
  // both shows the card view alone, and one with neither shows no view. ShowSetlist in the deck's
  // chooser follows the same rule, so the two should change together.
  const bool hasCards = setlist->BonusCardIds.Any();
  _deckEventView->SetActive(setlist->SpecificBonusCharacterIds.Any() && !hasCards);
  _deckEventCardView->SetActive(hasCards);
  _deckEventView->SetData(setlist);
  _deckEventCardView->SetData(setlist);
}

Task<> EventMedleySelectPresenter::InitializeAsync(Ref<EventMaster> event) {
  SetTitle(GameText::Event, GameText::ChallengeMusicMedleySelect);
  _master = event;
  // The event's end is told, and the screen does not open; the player stays where they are.
  const auto answer =
      co_await ApiClient::Create<IEventMedleyService>().GetSetlistRankingsAsync.Handling(TermEnded)(event->Id);
  if (answer.IsRefused()) {
    co_await ShowMessageAsync(EventEndedMessage(event));
    throw OperationCanceled();
  }
  // Read only after the refusal has been dealt with, since a refused answer carries no rankings to
  // show.
  const Ref<SetlistRankingData> rankings = *answer;
  SetInt(_eventPoint, rankings->EventPoint);
  BindAsync(TicketIconAsync(*event), _ticketIcon).Forget();
  _ticketNum->SetText(std::to_string(Player::Wallet().GetStockNum(event->StockId)));

  _listView->Initialize();
  // With the force flag off, the cells apply the points and the tickets, and a cell that fails
  // either has its button disabled.
  _listView->SetList(EventMedleySelectCellModel::CreateCellModels(event, *rankings, /*isForceUnlock=*/false));
  AddSE(_listView->OnSelected()).Subscribe(this, [this](const EventMedleySelectCellModel& model) {
    return PlayAsync(model);
  });
}

// The set list is handed over in two ways: the live mode holds its row, for the name, the bonus
// and the tally, and the route gets its song ids. The mode throws on a null set list, so a model
// must have one.
Task<> EventMedleySelectPresenter::PlayAsync(EventMedleySelectCellModel model) {
  const auto info = New<LiveStartInfo>(LiveModes::EventMedley(model.Setlist));
  info->BackSceneType = &TypeOf<EventMedleySelectPresenter>();
  // Ties the way back to the event's term, as the set list select cannot be opened once the event
  // has ended.
  info->BackSceneAvailableTerm = _master;
  return Routes::PlaySetlist.OpenAsync(model.Setlist->MusicIds, info);
}

Task<Ref<EventModuleBase>> MedleyEventKind::LoadTopModuleAsync(const EventTopParts& parts) const {
  // The parts are captured by value because the callback runs after the module has loaded, when
  // the caller's reference may be gone.
  return EventTopPresenter::LoadModuleAsync<EventMedleyModule>([parts](Ref<EventMedleyModule> module) {
    return module->InitializeAsync(parts.Info->EventData.As<EventMedleyData>(), parts.Master);
  });
}

}  // namespace Game
