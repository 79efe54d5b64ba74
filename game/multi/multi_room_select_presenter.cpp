/*
 * Runs the choice of a multiplayer room, from the routes that open the scene to the handover to
 * public matching or a private room's popup. The presenter filters the master rooms by live type,
 * fills one cell per room and keeps the chosen id in _currentRoomId, which the buttons read when
 * pressed. Cells report a choice as a room id, which is also written to the save data. A public
 * join passes the checks of ConfirmJoinAsync, which may stop it, and then JoinAsync loads the
 * matching scene.
 */
#include "game/multi/multi_room_select_presenter.h"

#include "engine/rpc/rpc_exception.h"
#include "engine/serialization/record_definition.h"
#include "game/app/extensions/number_extensions.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/room_invitations.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/multi.h"
#include "game/app/player_cards.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/deck/deck_power_view.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/multi_texts.h"
#include "game/multi/multi_matching_presenter.h"
#include "game/multi/private_multi_matching_presenter.h"
#include "game/scaffold/status_header_module.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/stamina_manager.h"
#include "shared/services/api_status_code.h"

namespace Game {

DEFINE_RECORD_AS(MultiRoomSelectSaveData, "MultiRoomSelectSaveData");
REGISTER(MultiRoomSelectCell, _minimumDeckPowerArea, _minimumDeckPowerText, _lockedObject, _toggle, _backgroundImage,
         _nameText, _descriptionText);
REGISTER(MultiRoomSelectPresenter, _cells, _deckPowerView, _eventBonus, _joinButton, _createRoomButton, _findRoomButton,
         _showFriendRoomButton, _hasInviteArea, _privateRoomObject);

namespace {

Task<> OpenAsync(LiveType type, Ref<EventMaster> event) {
  return SceneManager::LoadSceneAsync<MultiRoomSelectPresenter>(type, event);
}

const Route route = Route::ToScene<MultiRoomSelectPresenter>(Routes::MultiRoomSelect,
                                                             [] { return OpenAsync(LiveType::Single, nullptr); });
const Route battleRoute(Routes::BattleRoomSelect,
                        [](Ref<EventMaster> event) { return OpenAsync(LiveType::SingleBattle, event); });
const Route medleyRoute(Routes::MedleyRoomSelect,
                        [](Ref<EventMaster> event) { return OpenAsync(LiveType::Medley, event); });
// Passing false for isBattle leaves out the voltage confirmation and recovery, so only the
// fair-use warning can come before the join.
const Route eventRoomRoute(Routes::EventRoom, [](int roomId, Ref<EventMaster> event) {
  return MultiRoomSelectHelper::ConfirmJoinAsync(false, roomId, event);
});
const Route createPrivateRoute(Routes::CreatePrivateRoom, [](int roomId, Ref<EventMaster> event) {
  return ShowPopupAsync<CreatePrivateRoomPopup>(roomId, event);
});
const Route joinPrivateRoute(Routes::JoinPrivateRoom, [] { return ShowPopupAsync<JoinPrivateRoomPopup>(); });

/// The room's power with what the event adds in a battle.
DeckParameterDetail DeckPowerFor(bool isBattle, const Ref<EventMaster>& event) {
  // Outside a battle, or without an event, the bonus stays null and the plain deck parameters are
  // returned.
  const auto bonus = isBattle && event ? EventSpecificBonusMaster::GetOrDefault(event->Id) : nullptr;
  return Player::Cards().GetMainDeckParameterDetail(bonus);
}

}  // namespace

int MultiRoomSelectSaveData::SelectedRoomId(LiveType type) const {
  const int index = _types.IndexOf(static_cast<int>(type));
  // 0 stands for no saved room. It comes back for a type never saved, and also when _roomIds is
  // shorter than _types: with types {1, 3} and ids {10}, type 3 is at index 1 and yields 0.
  return index >= 0 ? _roomIds.ElementAtOrDefault(index) : 0;
}

void MultiRoomSelectSaveData::SetSelectedRoomId(LiveType type, int roomId) {
  const int index = _types.IndexOf(static_cast<int>(type));
  // A type found without a partner in _roomIds takes the other branch too. With types {1, 3} and
  // ids {10}, saving room 20 for type 3 keeps one pair and appends the new one, giving {1, 3} and
  // {10, 20}. The cut removes the old entry, so the type is not listed twice.
  if (index >= 0 && index < _roomIds.Count()) {
    _roomIds[index] = roomId;
  } else {
    // Pairs beyond the shorter list are dropped, as a damaged record would have them.
    const int pairs = std::min(_types.Count(), _roomIds.Count());
    _types = _types.Take(pairs).Concat({static_cast<int>(type)});
    _roomIds = _roomIds.Take(pairs).Concat({roomId});
  }
  Save();
}

Task<> MultiRoomSelectCell::SetDataAsync(Ref<MultiRoomMaster> master, int currentTotalPower) {
  SetActive(true);
  _master = master;
  _nameText->SetText(master->Name);
  _descriptionText->SetText(master->Description);
  _minimumDeckPowerArea->SetActive(master->MinimumDeckPower > 0);
  _minimumDeckPowerText->SetText(ToCommaString(master->MinimumDeckPower));
  const bool isLocked = !master->CanJoin(currentTotalPower);
  _toggle->SetInteractable(!isLocked);
  _lockedObject->SetActive(isLocked);
  // The texts, the lock and _master are set before this wait, so the cell can already be chosen
  // while its banner loads.
  co_await BindAsync(master->GetTexturePath(), _backgroundImage);
  _backgroundImage->SetActive(true);
}

Observable<int> MultiRoomSelectCell::OnPush() const {
  // The toggle also changes when it is switched off, as when another room is chosen, so only the
  // change to on counts. A cell without a master has no id to give.
  return _toggle->OnChange().Where([this](bool isOn) { return isOn && _master; }).Select([this] {
    return _master->Id;
  });
}

void MultiRoomSelectCell::SetIsOn(bool isOn) { _toggle->SetIsOn(isOn); }

Task<> MultiRoomSelectHelper::ConfirmJoinAsync(bool isBattle, int roomId, Ref<EventMaster> eventMaster) {
  if (isBattle) {
    if (!co_await Routes::ConfirmVoltageUse.AskAsync()) co_return;
    constexpr auto Voltage = StaminaCategory::Voltage;
    if (StaminaManager::GetCurrentValue(Voltage) == 0) {
      co_await StatusHeaderModule::ShowVoltageRecoveryPopupAsync(false, false);
      // Read again because the popup can be closed without recovering anything; the join goes on
      // only if there is voltage now.
      if (StaminaManager::GetCurrentValue(Voltage) == 0) co_return;
    }
  }
  // Asked once a run of the app; whatever the answer, later joins go ahead.
  static bool isFairUseWarned = false;
  // The order of these operands matters. With the option off the flag is not touched, so the
  // warning still comes if the option is turned on later. The flag goes up before the question is
  // shown, and a no ends only this join.
  if (Option::Current()->IsShowOnlyFairUseMusic && !std::exchange(isFairUseWarned, true) &&
      !co_await ShowConfirmAsync(GameText::FairUseMusicWarning)) {
    co_return;
  }
  // Not awaited, so the task of the button or route ends here instead of lasting through the scene
  // change. JoinAsync therefore has to tell refusals itself.
  JoinAsync(roomId, eventMaster).Forget();
}

Task<> MultiRoomSelectHelper::JoinAsync(int roomId, Ref<EventMaster> eventMaster) {
  // Settled keeps a failure as a value, so the kinds of refusal can be told apart below without a
  // catch.
  const auto joined = co_await SceneManager::LoadSceneAsync<MultiMatchingPresenter>(roomId, eventMaster).Settled();
  if (joined.IsSucceeded()) co_return;
  if (const auto* refusal = joined.FailureAs<RpcException>()) {
    if (refusal->Is(ApiStatusCode::TermsNotValid)) {
      co_await ShowMessageAsync(GameText::EventEnded);
    } else if (!refusal->Is(ApiStatusCode::TemporaryUnavailable) && !refusal->Is(ApiStatusCode::ApiNeedsClientUpdate)) {
      co_await ShowApiErrorAsync(refusal->StatusCode());
    }
    co_return;
  }
  // Reached only by a failure that is not an RpcException; Result throws it again rather than
  // letting it pass as a refusal.
  joined.Result();
}

Task<> MultiRoomSelectPresenter::InitializeAsync(LiveType liveType, Ref<EventMaster> eventMaster) {
  AssistOption::Discard();
  _liveType = liveType;
  _event = eventMaster;
  _currentRoomId = 0;
  SetTitle(MultiRoomMaster::GetMultiRoomTitle(liveType), GameText::RoomSelect);
  const bool isBattle = liveType == LiveType::SingleBattle;
  _privateRoomObject->SetActive(!isBattle);

  const DeckParameterDetail power = DeckPowerFor(isBattle, eventMaster);
  const auto bonus = isBattle && eventMaster ? EventSpecificBonusMaster::GetOrDefault(eventMaster->Id) : nullptr;
  const auto saved = MultiRoomSelectSaveData::Load();
  // The index into this filtered list is also the index of the cell that shows the room.
  const auto rooms =
      MultiRoomMaster::GetNormalRoomList().Where([liveType](const auto& room) { return room->Type == liveType; });
  _deckPowerView->SetData(power);
  _eventBonus->SetActive(bonus && bonus->HasAnyParameterBonus());

  // The shorter list sets the limit: with five rooms and four cells the fifth room is not shown,
  // and with three rooms the loop after this one hides the fourth cell.
  for (int i = 0; i < std::min(rooms.Count(), _cells.Count()); ++i) {
    // The saved room is restored only if the main deck still meets its demand, since the deck may
    // have become weaker since it was saved.
    if (saved->SelectedRoomId(liveType) == rooms[i]->Id && rooms[i]->CanJoin(power.Total)) {
      _cells[i]->SetIsOn(true);
      _currentRoomId = rooms[i]->Id;
    }
    co_await _cells[i]->SetDataAsync(rooms[i], power.Total);
  }
  for (int i = rooms.Count(); i < _cells.Count(); ++i) _cells[i]->SetActive(false);

  if (_currentRoomId == 0 && rooms.Any() && _cells.Any()) {
    // The first choice is the scene's, not the player's, and is not saved.
    _currentRoomId = rooms.First()->Id;
    _cells.First()->SetIsOn(true);
  }
  // Subscribed after the toggles above are set, so that restoring a selection plays no sound and
  // writes no save.
  Merge(_cells.Select([](const auto& cell) { return cell->OnPush(); })).Subscribe(this, [this, saved](int roomId) {
    SoundPlayer::Play(OutgameSE::OK);
    saved->SetSelectedRoomId(_liveType, roomId);
    _currentRoomId = roomId;
  });

  // The room id is read through this at the press, so the join uses the latest choice, while
  // isBattle is fixed for the scene and can be copied.
  AddSE(_joinButton->OnClick()).Subscribe(this, [this, isBattle] {
    return MultiRoomSelectHelper::ConfirmJoinAsync(isBattle, _currentRoomId, _event);
  });
  AddSE(_createRoomButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<CreatePrivateRoomPopup>(_currentRoomId, _event);
  });
  AddSE(_findRoomButton->OnClick()).Subscribe(this, [] { return ShowPopupAsync<JoinPrivateRoomPopup>(); });
  AddSE(_showFriendRoomButton->OnClick()).Subscribe(this, [] {});
  _hasInviteArea->SetText(GameText::HasInvitePrivateRoom);
  RoomInvitations::WatchWhile(Ref(this));
}

}  // namespace Game
