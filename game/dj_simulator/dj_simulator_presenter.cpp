#include "game/dj_simulator/dj_simulator_presenter.h"

#include "game/app/android_back_key.h"
#include "game/app/api_client.h"
#include "game/app/chart_model.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/live.h"
#include "game/app/network/kept_finish.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/save_data/dj_simulator_save_data.h"
#include "game/app/save_data/live_deck_select_save_data.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/dj_simulator/dj_simulator_controls.h"
#include "game/dj_simulator/dj_simulator_deck_select_presenter.h"
#include "game/dj_simulator/dj_simulator_live_mode.h"
#include "game/dj_simulator/dj_simulator_option_popup.h"
#include "game/dj_simulator/dj_simulator_sound_manager.h"
#include "game/dj_simulator/dj_simulator_stage.h"
#include "game/live/live_result_data.h"
#include "game/live/show/stage/live_club_item_manager.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_item_object.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/club/dj_simulator_masters.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/dj_simulator_texts.h"
#include "game/music_select/detail/music_detail_window_view.h"
#include "game/music_select/music_select_module.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_root.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/deck.h"
#include "shared/services/api_status_code.h"
#include "shared/services/live_service.h"

namespace Game {

REGISTER(DJSimulatorPresenter, _musicSelectModule, _detailWindow, _musicSelectView, _closeDetailButton, _soundManager,
         _setlistView, _buttonManager, _characterManager, _cutinManager, _stampView, _finishButton, _optionButton);

namespace {

const Route route(
    Routes::DJSimulator,
    +[](Ref<DJSimulatorSetlistMaster> setlist) { return SceneManager::LoadSceneAsync<DJSimulatorPresenter>(setlist); });

/// The run, as the player is told of its kept finish.
constexpr const char* RunTitle = "MIXHOUR";

Ref<Deck> ChosenDeck() { return Player::Cards().GetDeck(LiveDeckSelectSaveData::Load()->DeckId); }

/// Whether the finish failed with a refusal for good, which the pipeline has told the player as the run's refusal.
bool IsToldRefused(const Task<>& sent) {
  const auto* error = sent.FailureAs<RpcException>();
  return error && KeptFinish::IsRefusedForGood(*error);
}

}  // namespace

Task<> DJSimulatorPresenter::InitializeAsync(Ref<DJSimulatorSetlistMaster> setlist) {
  _startTime = DateTimeHelper::Now();
  const Ref<DJSimulatorSaveData> record = DJSimulatorSaveData::Current();
  record->ApplyVolumes();
  _soundManager->Initialize();
  _stampView->Initialize();

  AddSE(_finishButton->OnClick()).Subscribe(this, [this] { return ConfirmFinishAsync(); });
  _soundManager->OnFinish().Subscribe(this, [this](bool) { return FinishAsync(true); });
  _soundManager->OnFinishMix().Subscribe(this, [this](const std::tuple<int, Ref<Shared::ChartCommonData>>& song) {
    OnSongStarted(std::get<0>(song), std::get<1>(song));
  });
  AddSE(_optionButton->OnClick()).Subscribe(this, [] { return ShowPopupAsync<DJSimulatorOptionPopup>(); });
  _soundManager->OnClickDisc().Subscribe(this, [this] { ShowMusicSelect(true); });
  _soundManager->OnFirstSongFailed().Subscribe(this, [this] { ShowMusicSelect(true); });
  AddSE(_closeDetailButton->OnClick()).Subscribe(this, [this] { ShowMusicSelect(false); });
  _detailWindow->OnDecide().Subscribe(this, [this](const Ref<ChartModel>& chart) {
    _closeDetailButton->SetActive(true);
    ShowMusicSelect(false);
    return _soundManager->SetNextMusicAsync(chart->Master->Music(), false);
  });
  AndroidBackKey::RegisterCallback(this, [this] { return OnBackKey(); });

  _closeDetailButton->SetActive(false);
  ShowMusicSelect(false);
  const auto cutin = _cutinManager->InitializeAsync(Player::Cards().MainCardsOf(ChosenDeck()->DeckId));
  if (setlist) {
    co_await WhenAll(SetUpStageAsync(), cutin);
    _soundManager->PlaySetlist(setlist);
    _setlistView->Render(setlist);
    co_return;
  }
  _setlistView->SetActive(false);
  const auto stage = SetUpStageAsync();
  co_await _musicSelectModule->InitializeAsync(
      _detailWindow, {.ShowLesson = false, .Mode = MusicSelectModule::Mode::DJSimulator, .IsRated = false});
  co_await WhenAll(stage, cutin);
  // Nothing plays until the first pick.
  ShowMusicSelect(true);
}

void DJSimulatorPresenter::ShowMusicSelect(bool isShown) {
  _musicSelectModule->GetGameObject()->SetActive(isShown);
  _musicSelectView->SetActive(isShown);
}

bool DJSimulatorPresenter::IsMusicSelectShown() const { return _musicSelectView->IsActiveSelf(); }

bool DJSimulatorPresenter::OnBackKey() {
  if (!IsMusicSelectShown()) {
    _finishButton->Click();
    return true;
  }
  if (_closeDetailButton->IsActiveSelf()) {
    _closeDetailButton->Click();
    return true;
  }
  return false;
}

Task<> DJSimulatorPresenter::SetUpStageAsync() {
  const auto stage = co_await ClubBackgroundModule::GetInstanceAsync();
  const auto clothIds = ChosenDeck()->MainCardIds().Select([](int cardId) {
    const auto card = CardMaster::GetOrDefault(cardId);
    return card ? card->GetClothCardId(true) : 0;
  });
  co_await stage->SetAsync(clothIds, nullptr, Card::SDPose::Normal);
  stage->ToggleEffectAll([](const ClubItemObject& item) { return !item.IsSyncChartTrigger; });
  _clubItemManager = New<LiveClubItemManager>(*stage, _soundManager, Array<float>{});
  _characterManager->SetCharacters(stage->Characters());
}

void DJSimulatorPresenter::OnSongStarted(int musicId, const Ref<Shared::ChartCommonData>& common) {
  DJSimulatorSaveData::Current()->AddMusicId(musicId);
  // A run whose finish failed and that plays on counts this song too, in the finish kept should the game end now. One
  // on its way is left as it goes; should it fail, the run's next end makes it again with every song.
  if (_finish && !_isFinished) KeepFinish(_finish->IsEnded);
  _characterManager->RhythmTimes = common ? common->SDRhythmTimes : Array<float>{};
  if (!_clubItemManager) return;
  // Every trigger switches the items; an odd number left of the last song would leave them the wrong way round.
  Array<float> triggers;
  if (_clubItemManager->PendingCount() % 2 == 1) triggers.Add(0);
  if (common) triggers.AddRange(common->ClubItemTriggers);
  _clubItemManager->SetTriggers(triggers);
}

void DJSimulatorPresenter::Update() {
  Base::Update();
  if (_clubItemManager) _clubItemManager->Update();
}

void DJSimulatorPresenter::OnDestroy() {
  Option::Current()->ApplyVolumes();
  Base::OnDestroy();
}

Task<> DJSimulatorPresenter::ConfirmFinishAsync() {
  // The run is closed and paid, but the screen after it did not open: the finish only leads there again.
  if (_wayOn) {
    LeaveFinishedRun(_wayOn);
    co_return;
  }
  if (_isFinished) co_return;
  if (!_soundManager->RewardAvailable()) {
    if (!co_await ShowConfirmAsync(GameText::DJSimulatorFinishConfirmNoReward)) co_return;
    if (!co_await Popup::ConfirmLiveRetireAsync()) co_return;
    co_return co_await FinishAsync(false);
  }
  // Kept at the OK, on the disk once its press has done its work, before the question closes: a game that ends from
  // then on sends the finish after the next sign-in.
  const auto self = Ref<DJSimulatorPresenter>(this);
  const bool isOk = co_await Popup()
                        .OnPressed([self](int pressed) {
                          if (pressed == 1 && !self->IsDestroyed() && !self->_isFinished) self->KeepFinishNow(false);
                        })
                        .ShowOkCancelPopupAsync(GameText::DJSimulatorFinishConfirm);
  if (isOk) co_await FinishAsync(false);
}

Task<> DJSimulatorPresenter::FinishAsync(bool isEnded) {
  if (std::exchange(_isFinished, true)) co_return;
  // A run that ends by itself is kept as it ends, as one ended by the player is at the OK.
  KeepFinishNow(isEnded);
  // A finish that fails leaves the run open on the device, and the scene offers its finish again.
  try {
    co_await SendFinishAsync(isEnded);
  } catch (...) {
    if (!IsDestroyed()) _isFinished = false;
    throw;
  }
}

Task<> DJSimulatorPresenter::SendFinishAsync(bool isEnded) {
  const Ref<DJSimulatorSaveData> record = DJSimulatorSaveData::Current();
  const auto lives = ApiClient::Create<ILiveService>();
  if (!_soundManager->RewardAvailable()) {
    // Refused as a replay, the report had reached the server before its answer was lost; refused under a play id
    // that the start's answer had spoilt, it goes again with the server's own.
    const auto report = [&] {
      return lives.SaveDJSimulatorMusicAsync.Handling(ApiStatusCode::LiveAlreadyEnded)(record->PlayId,
                                                                                       record->PlayMusicIds());
    };
    if ((co_await report()).IsRefused() && co_await TakeGivenDJSimulatorPlayIdAsync(record)) co_await report();
    record->Reset();
    // The report gives back the voltage that the run's start took, as the quit promised; its answer carries nothing,
    // so the player's record is read again (also when the first report's answer was lost, and it was refused). A
    // failed read leaves the header behind until the next one, and the way to the club open.
    [[maybe_unused]] const auto read = co_await Player::InitializeAsync().Settled();
    if (IsDestroyed()) co_return;
    LeaveFinishedRun([] { return Routes::Club.OpenAsync(0, false); });
    co_return;
  }

  KeepFinish(isEnded);
  const Ref<Shared::DJSimulatorFinishRequest> request = _finish;
  // A finish that the server took but whose answer was lost is refused when sent again: the run is paid and closed.
  // One refused under a play id that the start's answer had spoilt goes again with the server's own, kept anew as it
  // goes. The finish kept as the run ended goes with the token it was kept with.
  const auto finish = [&] { return lives.FinishDJSimulatorAsync.Handling(ApiStatusCode::LiveAlreadyEnded)(request); };
  KeptFinish::Describe(RunTitle, "");
  const Disposable described([] { KeptFinish::ForgetDescription(); });
  auto sent = co_await finish().Settled();
  if (IsToldRefused(sent)) co_return co_await EndRefusedRunAsync();
  auto finished = sent.Result();
  // An ask that fails in a way that may change leaves the finish kept with the run's start, to be asked again.
  if (finished.IsRefused() && co_await TakeGivenDJSimulatorPlayIdAsync(record, "ILiveService/FinishDJSimulatorAsync")) {
    request->PlayIdx = record->PlayId;
    sent = co_await finish().Settled();
    if (IsToldRefused(sent)) co_return co_await EndRefusedRunAsync();
    finished = sent.Result();
  }
  if (finished.IsRefused()) {
    // Refused for good: a finish whose answer was lost goes again with its token, which the server answers from its
    // record, so the run was closed unpaid. The player is told.
    co_await KeptFinish::TellRefusedAsync();
    co_return co_await EndRefusedRunAsync();
  }
  const Ref<Shared::LiveResult> answer = finished.Value();
  Player::UpdateStamina(answer);
  if (answer->Inventory) Player::UpdateInventory(answer->Inventory);
  const auto data =
      LiveResultData::CreateFromDJSimulator(LiveModes::DJSimulator(), answer, record->IsRehearsal, _startTime);
  record->Reset();
  LeaveFinishedRun([data] { return Routes::LiveExpResults.OpenAsync(data); });
  SoundPlayer::PlayBGM();
}

void DJSimulatorPresenter::KeepFinish(bool isEnded) {
  if (!_soundManager->RewardAvailable()) return;
  const Ref<DJSimulatorSaveData> record = DJSimulatorSaveData::Current();
  const auto finish = New<Shared::DJSimulatorFinishRequest>();
  finish->PlayIdx = record->PlayId;
  finish->MusicIds = record->PlayMusicIds();
  finish->ClubItemIds = _finish ? _finish->ClubItemIds : ChosenDeck()->GetClubEffectItemIds();
  finish->IsEnded = isEnded;
  const auto lives = ApiClient::Create<ILiveService>();
  const PackedCall call = lives.FinishDJSimulatorAsync.Packed(finish);
  // Made again as the run has played on since its finish failed: with the songs since, under the token that it was
  // kept with, which the server answers from its record if it took the first.
  if (std::exchange(_finish, finish) && KeptFinish::Remake(call)) return;
  // With the run's start and its token: a finish refused after the next sign-in as of no run open, under a play id
  // that the start's answer had spoilt, asks it again for the server's own, as the run's finish here does.
  std::optional<KeptFinish::StartAgain> start;
  if (const Ref<DJSimulatorStart> started = record->Start) {
    start = KeptFinish::StartAgain{
        lives.StartDJSimulatorAsync.Packed(started->VoltageUseCount, started->DeckId, started->SetlistId),
        started->Token};
  }
  KeptFinish::KeepFromEnd(call, RunTitle, "", "", start);
}

void DJSimulatorPresenter::KeepFinishNow(bool isEnded) {
  KeepFinish(isEnded);
  KeptFinish::WaitUntilOnTheDisk();
}

// The player has been told that the run's result was refused, and the server closes a run whose finish it refuses: the
// run ends on the device too, and the mix plays no further, so that no later finish could count what was told refused.
// The player's record is read back, as the refusal may have followed a voltage spent elsewhere; a failed read leaves
// the header behind until the next one, and the way to the club open.
Task<> DJSimulatorPresenter::EndRefusedRunAsync() {
  DJSimulatorSaveData::Current()->Reset();
  [[maybe_unused]] const auto read = co_await Player::InitializeAsync().Settled();
  if (IsDestroyed()) co_return;
  LeaveFinishedRun([] { return Routes::Club.OpenAsync(0, false); });
}

void DJSimulatorPresenter::LeaveFinishedRun(std::function<Task<>()> wayOn) {
  _wayOn = std::move(wayOn);
  _wayOn().Forget();
  PopupRoot::DestroyAllPopups();
}

}  // namespace Game
