/*
 * Runs the step of a room's stay in which each member picks a difficulty, from the opening of the
 * scene to the loading of the live. InitializeAsync wires the screen to the room held by _holder;
 * the button or the timer then leads to SendAsync, which tells the room the player's charts once.
 * The room's word that every choice is in leads to StartLiveAsync, which builds the live's start
 * info from _charts and the room's song order. _charts links the two: it is filled at the opening,
 * replaced on sending and read at the start. The medley variant adds a label per seat.
 */
#include "game/multi/multi_difficulty_select_presenter.h"

#include "engine/rpc/rpc_exception.h"
#include "game/app/difficulty_select_model.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/multi.h"
#include "game/app/player_cards.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_start_info.h"
#include "game/live/show/start/live_start_cutin_module.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/multi_texts.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/multi/multi_live_mode.h"
#include "game/multi/multi_live_presenter.h"
#include "game/multi/multi_room_select_presenter.h"
#include "game/multi/private_multi_matching_presenter.h"
#include "game/multi/stamp_module.h"
#include "game/music_select/deck_select/pre_live_module.h"
#include "game/music_select/medley/medley_chart_difficulty_selector.h"
#include "game/music_select/music_select_model.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/menu_button_module.h"
#include "game/scaffold/status_header_module.h"
#include "game/ui/popup/popup_root.h"
#include "game/ui/widgets/multi_ticker.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

// The base's name, which the live's sound settings ask for; the scene needs the room's songs.
const Route route = Route::ToScene<MultiDifficultySelectPresenter>(Routes::MultiDifficultySelect.Target);

REGISTER(MultiDifficultySelectPresenterBase, _preLiveModule, _timer, _userStatus, _userViews, _selector,
         _awaitingTicker);
REGISTER(MultiDifficultySelectPresenter);
REGISTER(MultiMedleyDifficultySelectPresenter, _isRandomLabels);

Task<> MultiDifficultySelectPresenterBase::InitializeAsync(Array<int> musicIds, DateTime deadline) {
  StopUnlessInRoom();
  _backButtonModule->SetButtonActive(false);
  _menuButtonModule->Disable();
  _raidBoss = _holder->GetRaidBossMaster();
  SetTitle(RoomTitle(), GameText::DifficultySelect);
  const auto& users = _holder->Users();
  _userStatus->Initialize(users);
  _stampModule
      ->InitializeAsync(Ref<MultiConnectionHolderModule>(_holder),
                        _userViews.Select([](const auto& view) { return Ref<Component>(view); }))
      .Forget();
  // Ids of zero or below stand for no song and get no selector entry: {12, 0, 30} yields models
  // for 12 and 30. CreateCharts skips the same ids.
  co_await _selector->InitializeAsync(
      MusicSelectSaveData::Load()->CreateDifficultySelectModels(musicIds.Where([](int id) { return id > 0; })), false);
  // Asked again because the selector's setup waits, and the stay in the room may have ended
  // meanwhile.
  StopUnlessInRoom();
  const bool isBattle = _holder->IsBattle();
  _preLiveModule->Initialize({.ForceAssistOff = _holder->Master->ForceAssistOff, .IsBattle = isBattle});
  _preLiveModule->OnRecovery().Subscribe(this, [this] { return RecoverVoltageAsync(); });
  // View i belongs to seat i of Users(), where the player comes first. With four views and two
  // members, views 2 and 3 are hidden.
  for (int i = 0; i < _userViews.Count(); ++i) {
    _userViews[i]->Initialize(i);
    if (i < users.Count()) {
      _userViews[i]->SetData(users[i]);
    } else {
      _userViews[i]->SetActive(false);
    }
  }
  // StartLiveAsync reads _charts even if the player never sent a choice, so it holds the opening
  // selection until SendAsync replaces it.
  _charts = _selector->CurrentSelectModels();
  // The button and the deadline share SendAsync, so both may fire; _isSent lets one of them
  // through to the room.
  AddSE(_preLiveModule->StartButton()->OnClick()).Merge(_timer->OnTimerComplete()).Subscribe(this, [this] {
    return SendAsync();
  });
  _timer->Initialize(deadline);
  // A deadline that had passed as the scene opened has completed already, and sends the choice shown.
  if (_timer->IsComplete()) SendAsync().Forget();
  _holder->Receiver()->OnSelectDifficultyAsObservable().Subscribe(
      this, [this](const MultiLiveHubReceiver::DifficultyChoice& choice) {
        _userStatus->SetDecided(_holder->GetUserIndex(choice.first));
      });
  _holder->Receiver()->OnAllUserDifficultySelectedAsObservable().First().Subscribe(
      this, [this](const Array<int>& sorted) { return StartLiveAsync(sorted); });
}

Task<> MultiDifficultySelectPresenterBase::RecoverVoltageAsync() {
  co_await StatusHeaderModule::ShowVoltageRecoveryPopupAsync(false, true);
  _preLiveModule->UpdateRecovery();
}

Task<> MultiDifficultySelectPresenterBase::FinishOpenAsync() {
  if (const auto charts = _selector->CurrentSelectModels(); charts.Any()) {
    charts.First()->Master->Music()->PlayPreviewAsync().Forget();
  }
  co_await Base::FinishOpenAsync();
  // The room may have had every choice before this screen listened, while the roulette still played.
  if (const auto& sorted = _holder->SortedMusicIds()) StartLiveAsync(*sorted).Forget();
}

Task<> MultiDifficultySelectPresenterBase::SendAsync() {
  if (!_holder->IsConnecting() || !_preLiveModule->StartButton()->IsInteractable() || _isSent) co_return;
  // The confirmation is for a press made while time remains. The deadline cannot wait for an
  // answer, and a battle skips the question.
  if (!_timer->IsComplete() && !_holder->IsBattle()) {
    if (!co_await _preLiveModule->ConfirmStartAsync(true)) co_return;
    // The deadline's own send has gone out meanwhile, or the room has been lost.
    if (_timer->IsComplete() || _isSent || !_holder->IsConnecting()) co_return;
  }
  // Set before the next wait, so that a second caller arriving during the call to the room turns
  // back above.
  _isSent = true;
  _selector->DisableChange();
  _preLiveModule->Disable();
  MusicSelectSaveData::Load()->ResetAndSaveRecommend();
  // Read after changes are disabled, so the charts sent here are the ones the live later starts
  // with. They go out in the selector's order; the room's song order arrives with its answer to
  // all the choices.
  _charts = _selector->CurrentSelectModels();
  co_await _holder->Client().SelectDifficultyAsync(_charts.Select([](const auto& chart) { return chart->Master->Id; }));
  // The live can start while the call above is still pending, so the ticker may be gone by now.
  if (IsAlive(_awaitingTicker)) _awaitingTicker->ShowAsync().Forget();
}

// Puts the chosen charts into the room's song order. Each match is removed once used, so a song
// that occurs twice takes two separate picks: for songs {5, 7, 5} and models A of 5, B of 5 and C
// of 7, the result is A, C, B.
Array<Ref<ChartModel>> MultiDifficultySelectPresenterBase::CreateCharts(const Array<int>& sortedMusicIds,
                                                                        Array<Ref<ChartModel>> chartModels) {
  Array<Ref<ChartModel>> charts;
  for (const int musicId : sortedMusicIds) {
    if (musicId <= 0) continue;
    Ref<ChartModel> chart =
        chartModels.FirstOrDefault([musicId](const auto& model) { return model->Master->Music()->Id == musicId; });
    // A song without a pick left falls back to the first model the save data offers. If there is
    // none, a null entry stays in the list, and StartLiveAsync leaves the room on finding it.
    if (!chart) {
      const auto models = MusicSelectSaveData::Load()->CreateDifficultySelectModels({musicId});
      chart = models.Any() ? models.First()->ChartModel() : nullptr;
    }
    chartModels.Remove(chart);
    charts.Add(chart);
  }
  return charts;
}

// Both the room's broadcast and FinishOpenAsync can lead here; the exchanged flag turns the second
// caller away.
Task<> MultiDifficultySelectPresenterBase::StartLiveAsync(Array<int> sortedMusicIds) {
  // A room lost meanwhile has its notice up, which the live's start would take down, and which leads back.
  if (_holder->HasLostRoom() || std::exchange(_isLiveStarting, true)) co_return;
  PopupRoot::DestroyAllPopups();
  Option::Discard();
  Option::Current()->ApplyVolumes();
  AssistOption::Discard();
  // Must precede the filling of the start info, which reads its assist status and simple mode from
  // this same object.
  if (_holder->Master->ForceAssistOff) AssistOption::Current()->SetOffAll();
  if (IsAlive(_awaitingTicker)) _awaitingTicker->HideImmediately();

  const auto charts = CreateCharts(sortedMusicIds, _charts);
  // A live without all of its charts cannot be played; the room is left.
  if (charts.IsEmpty() || charts.Contains(nullptr)) co_return co_await _holder->BackSceneAsync();

  // PrivateRoomInfo is none in a public room, so its presence decides where the live returns to.
  const Type* backScene =
      _holder->PrivateRoomInfo ? &TypeOf<PrivateMultiMatchingPresenter>() : &TypeOf<MultiRoomSelectPresenter>();
  // With no voltage left the count is 0 whatever the module holds; otherwise the module's count is
  // taken as it is.
  const int voltageUse =
      StaminaManager::GetCurrentValue(StaminaCategory::Voltage) != 0 ? _preLiveModule->VoltageUseCount() : 0;
  const auto info = New<LiveStartInfo>(LiveModes::Multi(_holder->Master->Type, _raidBoss));
  info->VoltageUseCount = voltageUse;
  info->Charts = charts;
  info->DeckId = Player::Cards().MainDeckId();
  info->BoostUseCount = _preLiveModule->BoostUseCount();
  info->BackSceneType = backScene;
  // A rehearsal spends neither voltage nor boost: 0 and 0 make one, 0 and 1 do not. A battle is
  // never one.
  info->IsRehearsal = voltageUse == 0 && !_holder->IsBattle() && info->BoostUseCount == 0;
  info->AssistStatus = AssistOption::Current()->StatusCode();
  info->IsSimpleMode = AssistOption::Current()->IsSimpleMode;
  info->BackSceneAvailableTerm = _holder->EventMaster;

  // Members without a card, or with one the masters lack, are left out, so there may be fewer
  // cards than members.
  const auto cards =
      _holder->Users()
          .Select([](const auto& user) { return user->Card ? CardMaster::GetOrDefault(user->Card->Id) : nullptr; })
          .Where([](const auto& card) { return card != nullptr; });
  // The cut-in only adorns the way in: one that cannot show, for a picture that did not load, keeps nobody out.
  if ((co_await LiveStartCutinModule::ShowAsync(cards, this).Settled()).IsCanceled()) co_return;
  // The wrapper makes a failed load leave the room through the holder, while a canceled one
  // changes nothing.
  OpenInRoomAsync(Ref<MultiConnectionHolderModule>(_holder), SceneManager::LoadSceneAsync<MultiLivePresenter>(info))
      .Forget();
}

Task<> MultiMedleyDifficultySelectPresenter::InitializeAsync(Array<int> musicIds, DateTime deadline) {
  for (const auto& label : _isRandomLabels) label->SetText("");
  // Subscribed before the base's setup, which waits, so that a pick told during that wait still
  // reaches its label.
  _holder->Receiver()->OnSelectMusicAsObservable().Subscribe(this, [this](const MultiLiveSelectMusicInfo& pick) {
    const int seat = _holder->GetUserIndex(pick.UserId);
    // GetUserIndex gives a negative seat for someone not listed, and a seat may also lie past the
    // last label; such picks are ignored.
    if (seat < 0 || seat >= _isRandomLabels.Count()) return;
    _isRandomLabels[seat]->SetText(pick.IsDelegation ? GameText::Random : GameText::Request);
  });
  return Base::InitializeAsync(musicIds, deadline);
}

}  // namespace Game
