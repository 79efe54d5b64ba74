/*
 * Sets up the live hub: it connects the buttons for the ways to play, switches the badges, and
 * prepares either the current event's panel or the object that takes its place when there is none.
 * `InitializeAsync` does this in one pass and renders the event last, so the buttons are already
 * connected while that is awaited. Quests and ratings go through functions of their own, because a
 * message may come before the one and instead of the other.
 */
#include "game/music_select/hub/live_mode_select_presenter.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/live.h"
#include "game/app/links/routes/multi.h"
#include "game/app/player.h"
#include "game/app/save_data/tower_select_save_data.h"
#include "game/app/settings/assist_option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/music_select/hub/live_mode_event_panel.h"
#include "game/music_select/hub/live_mode_select_medley_popup.h"
#include "game/music_select/rating/live_rating_presenter.h"
#include "game/music_select/single_music_select_presenter.h"
#include "game/scaffold/character/character_module.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(LiveModeSelectPresenter, _freeLiveButton, _multiLiveButton, _medleyButton, _towerButton, _towerNewBadge,
         _questButton, _questNewBadge, _ratingButton, _eventPanel, _eventClose);
const Route route = Route::ToScene<LiveModeSelectPresenter>(Routes::LiveModeSelect);

namespace {

Task<> OpenQuestAsync() {
  // The notice in simple mode informs but does not block: once it is closed, the quest map opens
  // as it does in the other modes.
  if (AssistOption::Current()->IsSimpleMode) {
    co_await Popup("").ShowOkPopupAsync(GameText::ToursIsManualAttensionText, GameText::Close);
  }
  co_await Routes::QuestMap.OpenAsync();
}

Task<> OpenRatingAsync() {
  // No coroutine is needed here, as each branch hands its own task to the caller: the scene load,
  // or the message that ratings are closed.
  if (LiveRatingPresenter::CanShow()) return SceneManager::LoadSceneAsync<LiveRatingPresenter>();
  return ShowMessageAsync(GameText::RatingClosed, GameText::Close);
}

}  // namespace

Task<> LiveModeSelectPresenter::InitializeAsync() {
  SetTitle(GameText::Live, GameText::LiveSelect);
  ConnectModes();
  _towerNewBadge->SetActive(TowerSelectSaveData::Load()->AnyUnchecked());
  _questNewBadge->SetActive(Player::Notifications().HasNotification(NotificationType::Quest));

  const auto event = EventMaster::GetCurrentOrDefault();
  // Exactly one of the two objects joins `_revealed`: the panel's with an event, `_eventClose`
  // without. Both are then switched off, and this function does not switch them on again.
  _revealed.Add(event ? Ref<GameObject>(_eventPanel->GetGameObject()) : _eventClose);
  _eventPanel->SetActive(false);
  _eventClose->SetActive(false);
  // Called only with an event, so the panel gets no null from here.
  if (event) co_await _eventPanel->RenderAsync(event);
}

void LiveModeSelectPresenter::ConnectModes() {
  AddSE(_freeLiveButton->OnClick()).Subscribe(this, [] { return SingleMusicSelectPresenter::LoadAsync(); });
  AddSE(_multiLiveButton->OnClick()).Subscribe(this, [] { return Routes::MultiRoomSelect.OpenAsync(); });
  // This button does not leave the hub at once; the choice between building and visiting is made
  // in the popup.
  SetShowPopup<LiveModeSelectMedleyPopup>(AddSE(_medleyButton->OnClick()));
  AddSE(_towerButton->OnClick()).Subscribe(this, [] { return Routes::TowerSelect.OpenAsync(); });
  AddSE(_questButton->OnClick()).Subscribe(this, [] { return OpenQuestAsync(); });
  AddSE(_ratingButton->OnClick()).Subscribe(this, [] { return OpenRatingAsync(); });
}

}  // namespace Game
