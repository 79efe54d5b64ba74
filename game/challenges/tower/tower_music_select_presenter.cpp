/*
 * Offers the songs of one tower floor and carries the decided chart to the tower's deck selection.
 * The floor kept at initialization limits the song list, and later goes into the live mode that
 * the start info is built on.
 */
#include "game/challenges/tower/tower_music_select_presenter.h"

#include "game/app/save_data/music_select_save_data.h"
#include "game/app/settings/assist_option.h"
#include "game/challenges/all_star/all_star_unit_deck_select_base.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/challenges/tower/tower_live_mode.h"
#include "game/challenges/tower/tower_stage_select_presenter.h"
#include "game/live/live_start_info.h"
#include "game/masters/challenges/tower_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/music_select/detail/music_detail_window_view.h"
#include "game/music_select/music_select_module.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(TowerMusicSelectPresenter, _musicSelectModule, _detailWindow);

Task<> TowerMusicSelectPresenter::InitializeAsync(Ref<TowerStageListData> stage) {
  _stage = stage;
  SetTitle(GameText::Tower, GameText::MusicSelect);
  _detailWindow->OnDecide().Subscribe(this, [this](const Ref<ChartModel>& chart) { return DecideAsync(chart); });
  // The floor's song keys are the filter, and the list opens at the difficulty in the save data.
  return _musicSelectModule->InitializeAsFilteredAsync(_detailWindow, stage->Master->MusicsPrimaryKey,
                                                       MusicSelectSaveData::Load()->GetDifficulty(false));
}

Task<> TowerMusicSelectPresenter::DecideAsync(Ref<ChartModel> chart) {
  // Every pick starts from the deck that the server keeps.
  const auto info = New<LiveStartInfo>(LiveModes::Tower(New<LiveStartTowerInfo>(_stage)));
  info->Charts = {chart};
  // The way back is set to the floor list, not to this song selection.
  info->BackSceneType = &TypeOf<TowerStageSelectPresenter>();
  // Copied at the decision, so a later change of the option does not reach this info.
  info->IsSimpleMode = AssistOption::Current()->IsSimpleMode;
  co_await SceneManager::LoadSceneAsync<TowerDeckSelectPresenter>(info);
}

}  // namespace Game
