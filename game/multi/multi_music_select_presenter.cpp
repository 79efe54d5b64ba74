#include "game/multi/multi_music_select_presenter.h"

#include "engine/core/random.h"
#include "game/app/chart_model.h"
#include "game/app/player_songs.h"
#include "game/app/settings/option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/multi/multi_connection_holder_module.h"
#include "game/multi/multi_difficulty_select_presenter.h"
#include "game/multi/multi_music_roulette_presenter.h"
#include "game/multi/stamp_module.h"
#include "game/music_select/music_select_model.h"
#include "game/music_select/music_select_module.h"
#include "game/scaffold/back_button_module.h"
#include "game/scaffold/menu_button_module.h"
#include "game/ui/card/score_icons.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/music/music_jacket_and_trend_view.h"
#include "game/ui/music/score_widgets.h"
#include "game/ui/popup/popup_root.h"
#include "game/ui/widgets/multi_ticker.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

namespace {

/// Between the list and the seats under it.
constexpr float SeatsGap = 20;

/// The seat panel tells whether the room took the pick; a refused one shows nothing more.
Task<> SendQuietlyAsync(Task<> send) {
  const auto sent = co_await send.Settled();
  (void)sent.Failure();
}

}  // namespace

REGISTER(MultiMusicSelectScoreRankCell, _rankIcon, _text);
REGISTER(MultiMusicSelectComboRankCell, _rankIcon, _text, _clearRankIcon);
REGISTER(MultiMusicSelectDifficultyCell, _difficultyLabel, _text);
REGISTER(MultiMusicSelectWindowView, _randomButton, _delegationButton, _awaitingTicker, _scoreCells, _comboCells,
         _difficultyCells);

void MultiMusicSelectScoreRankCell::SetData(const Ref<ChartModel>& model, ScoreViewType scoreViewType) {
  _rankIcon->SetUp(model, scoreViewType);
  _text->SetInt(model ? model->ClearInfo : nullptr, scoreViewType, "");
}

void MultiMusicSelectComboRankCell::SetData(const Ref<ChartModel>& model) {
  const ClearRank clearRank = model ? model->ClearInfo->ClearRank : ClearRank::NotClear;
  _rankIcon->SetUp(model ? model->ComboRank() : std::nullopt, clearRank);
  _text->SetText(std::to_string(model ? model->ClearInfo->MaxCombo : 0));
  _text->SetActive(model && !IsFullCombo(clearRank));
  _clearRankIcon->SetData(clearRank);
}

void MultiMusicSelectDifficultyCell::SetData(ChartDifficulty difficulty, const std::string& levelText) {
  _difficultyLabel->SetData(difficulty);
  _text->SetText(levelText);
}
REGISTER(MultiMusicSelectPresenter, _musicSelectModule, _musicSelectWindow, _timer, _userStatus);

Observable<> MultiMusicSelectWindowView::OnDecideRandom() const { return AddSE(_randomButton->OnClick()); }

Observable<> MultiMusicSelectWindowView::OnDecideDelegation() const { return AddSE(_delegationButton->OnClick()); }

void MultiMusicSelectWindowView::SetDelegationInteractable(bool isInteractable) {
  _delegationButton->SetInteractable(isInteractable);
}

void MultiMusicSelectWindowView::SetSelected() {
  _isSelected = true;
  DecideButton()->SetInteractable(false);
  _randomButton->SetInteractable(false);
  _delegationButton->SetInteractable(false);
  if (IsAlive(_awaitingTicker)) _awaitingTicker->ShowAsync().Forget();
}

void MultiMusicSelectWindowView::HideWaitMessage() {
  if (IsAlive(_awaitingTicker)) _awaitingTicker->HideImmediately();
}

void MultiMusicSelectWindowView::OnSelectChart(const Ref<ChartModel>& model) {
  if (_isSelected) return;
  Base::OnSelectChart(model);
  const Ref<MusicMaster> music = model->Master->Music();
  _jacket->SetDataChangeDifficulty(music->Id);
  // Every difficulty's record at once: the room chooses the difficulty later.
  const auto charts = Player::Songs().GetAllDifficultyChartModels(music->Id);
  const auto container = ScoreViewType.Lock();
  const auto viewType = container ? container->CurrentType() : Shared::ScoreViewType::Score;
  for (const ChartDifficulty difficulty : PlayableDifficulties) {
    const int slot = SlotOf(difficulty);
    const Ref<ChartModel> chart = charts.GetValueOrDefault(difficulty);
    if (slot < _scoreCells.Count()) _scoreCells[slot]->SetData(chart, viewType);
    if (slot < _comboCells.Count()) _comboCells[slot]->SetData(chart);
    const std::string level = chart ? chart->Master->LevelText() : "";
    if (slot < _difficultyCells.Count()) _difficultyCells[slot]->SetData(difficulty, level.empty() ? "-" : level);
  }
  DecideButton()->SetInteractable(Player::Songs().IsOwnedMusic(music));
}

bool MultiMusicSelectPresenter::IsMedley() const { return _holder->Master->Type == LiveType::Medley; }

Task<> MultiMusicSelectPresenter::InitializeAsync(DateTime deadline) {
  StopUnlessInRoom();
  SetTitle(RoomTitle(), GameText::MusicSelect);
  _backButtonModule->SetButtonActive(false);
  _menuButtonModule->Disable();
  _userStatus->Initialize(_holder->Users());
  _stampModule->InitializeAsync(Ref<MultiConnectionHolderModule>(_holder), _userStatus->StampAreas()).Forget();
  const bool isMedley = IsMedley();
  _musicSelectWindow->SetDelegationInteractable(!isMedley);

  _musicSelectWindow->OnDecide().Subscribe(
      this, [this](const Ref<ChartModel>& chart) { Pick(chart->Master->Music()->Id, false); });
  _musicSelectWindow->OnDecideDelegation().Subscribe(this, [this] { Pick(GetRandomFilteredMusicId(), true); });
  _musicSelectWindow->OnDecideRandom().Subscribe(this,
                                                 [this, isMedley] { Pick(GetRandomFilteredMusicId(), isMedley); });
  _holder->Receiver()->OnSelectMusicAsObservable().Subscribe(this, [this](const MultiLiveSelectMusicInfo& pick) {
    _userStatus->SetDecided(_holder->GetUserIndex(pick.UserId));
  });

  _timer->OnTimerComplete().Subscribe(this, [this] {
    if (_holder->IsConnecting()) Pick(GetRandomFilteredMusicId(), true);
  });
  _timer->Initialize(deadline);
  // A deadline that had passed as the scene opened has completed already.
  if (_timer->IsComplete() && _holder->IsConnecting()) Pick(GetRandomFilteredMusicId(), true);

  _holder->Receiver()->OnBeginDifficultySelectAsObservable().First().Subscribe(
      this, [this](const MultiLiveHubReceiver::DifficultySelectStart& start) { HandOver(start); });

  const bool isFairUse = _holder->PrivateRoomInfo && _holder->PrivateRoomInfo->IsFairUse;
  co_await _musicSelectModule->InitializeAsync(
      _musicSelectWindow,
      {.ShowLesson = false, .Mode = MusicSelectModule::Mode::Multi, .IsForceFairUseOnly = isFairUse, .IsRated = false});
  // The seats and the deadline take the place of the tags under the list, which ends above them.
  if (const auto tags = _musicSelectModule->GetGameObject()->FindDescendant("_tagView")) {
    tags->SetActive(false);
    RectTransform& list = *tags->Parent()->GetRectTransform();
    const float seats = _userStatus->GetGameObject()->Parent()->GetRectTransform()->Height() + SeatsGap;
    list.SetOffsets({list.OffsetMin().x, seats}, list.OffsetMax());
  }
}

void MultiMusicSelectPresenter::Pick(int musicId, bool isDelegation) {
  // With no song to draw, nothing goes out and the buttons stay.
  if (_musicSelectWindow->IsSelected() || musicId <= 0) return;
  _musicSelectWindow->SetSelected();
  SendQuietlyAsync(_holder->Client().SelectMusicAsync(musicId, isDelegation)).Forget();
}

int MultiMusicSelectPresenter::GetRandomFilteredMusicId() const {
  const auto listed = _musicSelectModule->FilteredCharts()
                          .Select([](const auto& chart) { return chart->Master->Music(); })
                          .Distinct()
                          .Where([](const auto& music) { return Player::Songs().IsOwnedMusic(music); });
  return listed.Any() ? Random::Pick(listed)->Id : GetRandomMusicId();
}

int MultiMusicSelectPresenter::GetRandomMusicId() const {
  const bool isFairUseOnly =
      Option::Current()->IsShowOnlyFairUseMusic || (_holder->PrivateRoomInfo && _holder->PrivateRoomInfo->IsFairUse);
  const auto all = MusicMaster::Where([isFairUseOnly](const auto& music) {
    return MusicRules::CanShow(*music) && MusicRules::IsValid(*music, ChartSectionType::Middle) && !music->IsLesson() &&
           Player::Songs().IsOwnedMusic(music) && (!isFairUseOnly || music->CanFairUse);
  });
  return all.Any() ? Random::Pick(all)->Id : 0;
}

Task<> MultiMusicSelectPresenter::FinishOpenAsync() {
  co_await Base::FinishOpenAsync();
  // The room may have begun the difficulty select before this screen listened, while the match was announced.
  if (const auto& start = _holder->DifficultySelectStart()) HandOver(*start);
}

void MultiMusicSelectPresenter::HandOver(const MultiLiveHubReceiver::DifficultySelectStart& start) {
  // A room lost meanwhile has its notice up, which leads back; the next scene would not open for it.
  if (_holder->HasLostRoom() || std::exchange(_isHandedOver, true)) return;
  const auto& [musicInfos, finishTime, candidates] = start;
  PopupRoot::DestroyAllPopups();
  _musicSelectWindow->HideWaitMessage();
  // A preview that still waits for its song's key would ask again once its notice is cleared, over the next scene.
  _musicSelectModule->StopPreview();
  // The song list and its panels stand over the next scene as it opens: they go at once, not to lie over the
  // roulette's seats while the scene changes.
  _musicSelectModule->GetGameObject()->SetActive(false);
  _musicSelectWindow->SetActive(false);
  _userStatus->GetGameObject()->Parent()->SetActive(false);
  if (IsMedley()) {
    // Each player's song stands at that player's seat; a pick of nobody in the room is dropped.
    Array<int> bySeat = Array<int>::Repeat(0, _holder->Users().Count());
    for (const auto& info : musicInfos) {
      const int seat = _holder->GetUserIndex(info.UserId);
      if (seat >= 0 && seat < bySeat.Count()) bySeat[seat] = info.MusicId;
    }
    OpenInRoomAsync(Ref<MultiConnectionHolderModule>(_holder),
                    SceneManager::LoadSceneAsync<MultiMedleyDifficultySelectPresenter>(bySeat, finishTime))
        .Forget();
  } else {
    OpenInRoomAsync(Ref<MultiConnectionHolderModule>(_holder),
                    SceneManager::LoadSceneAsync<MultiMusicRoulettePresenter>(musicInfos, finishTime))
        .Forget();
  }
}

}  // namespace Game
