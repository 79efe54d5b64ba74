/*
 * Shows recommended songs as cells and takes the player from a chosen chart to the deck select.
 * Initialization asks RecommendMusicSelector for the songs and makes one cell for each. A cell
 * reports a chosen chart to Select, which stores it with the song's reason, marks the cells and
 * decides whether the button can be pressed. DecideAsync then works from that stored choice, so a
 * selection has to come before it.
 */
#include "game/live_result/recommend/live_result_recommend_presenter.h"

#include "engine/animation/ease.h"
#include "game/app/action_log.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/live.h"
#include "game/app/player_songs.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/app/save_data/recommend_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/live/live_mode.h"
#include "game/live/live_result_data.h"
#include "game/live_result/frame/live_result_common_module.h"
#include "game/live_result/recommend/recommend_cell.h"
#include "game/live_result/recommend/recommend_music_selector.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/action_codes.h"

namespace Game {
namespace {

constexpr float CellIntervalSeconds = 0.08f;

}  // namespace

REGISTER(LiveResultRecommendPresenter, _baseCell, _emptyMessage, _decideButton, _skipSettingToggle,
         _difficultyLockedText);
const Route route = Route::ToScene<LiveResultRecommendPresenter>("scene:LiveResultRecommend");

Task<> LiveResultRecommendPresenter::InitializeInternalAsync() {
  MusicSelectSaveData::Load()->ResetAndSaveRecommend();
  _commonModule->ToggleChartInfoView(false);
  _skipSettingToggle->OnChange().Subscribe(this, [](bool isSkip) {
    SetSkipSetting(isSkip);
    SoundPlayer::Play(isSkip ? OutgameSE::OK : OutgameSE::Cancel);
  });
  AddSE(_decideButton->OnClick()).Subscribe(this, [this] { return DecideAsync(); });
  AddCells();
  return {};
}

void LiveResultRecommendPresenter::SetSkipSetting(bool isSkip) { RecommendSaveData::Load()->SaveSkipDate(isSkip); }

Task<> LiveResultRecommendPresenter::PresentAsync() {
  // The frame has to find this scene current, or it would offer the recommendations again.
  co_await NextFrame();
  // What follows the recommendations is left to the mode of the live.
  co_await _data->LiveStartInfo->Mode().OnRecommendationsShownAsync(_data);
}

void LiveResultRecommendPresenter::ShowButtons() { _commonModule->ShowBackButtons(_data); }

void LiveResultRecommendPresenter::AddCells() {
  const auto songs =
      RecommendMusicSelector::Fill(_data->LiveStartInfo->Charts.First()->Master, _data->LiveResult->RecommendMusics,
                                   GetValue(CommonValueType::MusicRecommendCount));
  // The lambda holds the song itself, so the reason id that belongs to a cell is at hand whenever
  // one of its charts is chosen.
  for (const auto& song : songs) {
    const auto cell = _cells.Add(InstantiateBeside(_baseCell));
    cell->Initialize(*song);
    cell->OnSelect().Subscribe(this, [this, song](const Ref<ChartMaster>& chart) { Select(chart, song->ReasonId); });
    // The cells pop up one after another. The count already includes the new cell, so the first
    // waits 0.08 seconds and the third 0.24.
    Tween::Scale(cell, 1, 0.3f)
        .From(0)
        .SetEase(Ease::OutBack)
        .SetDelay(CellIntervalSeconds * static_cast<float>(_cells.Count()));
  }
  // The base cell is only a template for the copies and must not show as a song of its own.
  _baseCell->SetActive(false);
  _emptyMessage->SetActive(songs.IsEmpty());

  // The log gets the reasons in the order of the cells. Sending is not awaited, so the scene does
  // not wait for the server.
  const auto reasonIds = songs.Select([](const auto& song) { return song->ReasonId; });
  ActionLog::SendAsync(ActionLogType::EnterRecommendMusic, RecommendMusicAction::ReasonListToNumber(reasonIds))
      .Forget();
}

void LiveResultRecommendPresenter::Select(const Ref<ChartMaster>& chart, int reasonId) {
  if (!chart) return;
  // Set before GetChartModel is called below, because that reads the chosen chart from this field.
  _selectedChartMaster = chart;
  _selectReasonId = reasonId;
  // Every cell is told, not just the one pressed, so that the cell chosen before loses its mark.
  for (const auto& cell : _cells) cell->UpdateView(chart);
  chart->Music()->PlayPreviewAsync(_previewCanceller.Token()).Forget();

  // A locked chart can still be chosen and heard; it shows the reason for the lock and turns the
  // decide button off.
  const bool isUnlocked = GetChartModel()->IsUnlocked();
  _difficultyLockedText->SetActive(!isUnlocked);
  _difficultyLockedText->SetText(chart->LockedText());
  _decideButton->SetInteractable(isUnlocked);
}

Ref<ChartModel> LiveResultRecommendPresenter::GetChartModel() const {
  // Made anew on each call, with the record the player has at that moment. The chosen chart must
  // not be null.
  return New<ChartModel>(_selectedChartMaster, Player::Songs().FindClearInfo(_selectedChartMaster->Id));
}

Task<> LiveResultRecommendPresenter::DecideAsync() {
  const Ref<LiveStartInfo> info = _data->LiveStartInfo;
  // Checked when the button is pressed, since the term may have ended while the scene was open. A
  // live without such a term skips the check.
  if (info->BackSceneAvailableTerm && !info->BackSceneAvailableTerm->IsOpeningTerm()) {
    co_await ShowMessageAsync(GameText::EventEnded);
    co_return co_await Routes::Home.BackToAsync();
  }

  const ChartDifficulty difficulty = _selectedChartMaster->Difficulty;
  const auto picker = MusicSelectSaveData::Load();
  // Both ids get the same chart, and they are saved before the route opens, so that the music
  // select data agrees with the start information.
  picker->ForceSelectChartId = picker->SelectedChartId = _selectedChartMaster->Id;
  picker->SetDifficulty(difficulty, info->IsMedley());
  picker->Save();
  // A room's live recommends no songs after it (its mode says so), so none comes here.
  const auto logId = RecommendMusicAction::Create(_selectReasonId, difficulty,
                                                  RecommendSaveData::Load()->IsSkipRecommend(), /*isMulti=*/false);
  ActionLog::SendAsync(ActionLogType::UseRecommendMusic, logId).Forget();

  // The deck select on the back stack starts from this same start information.
  info->Charts = {GetChartModel()};
  co_await Routes::BackToLiveDeckSelect.OpenAsync(info);
}

}  // namespace Game
