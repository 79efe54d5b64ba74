/*
 * Lets the player choose a solo chart for the quest map's current block, then opens deck selection
 * for it. The model and the recovery flag are kept at initialization, because they are needed
 * again when a chart is decided.
 */
#include "game/challenges/quest/quest_music_select_presenter.h"

#include "game/app/links/routes/live.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/challenges/quest/quest_live_presenter.h"
#include "game/challenges/quest/quest_map_model.h"
#include "game/live/live_start_info.h"
#include "game/music_select/detail/music_detail_window_view.h"
#include "game/music_select/music_select_module.h"

namespace Game {

REGISTER(QuestMusicSelectPresenter, _musicSelectModule, _detailWindow);

Task<> QuestMusicSelectPresenter::InitializeAsync(Ref<QuestMapModel> model, bool afterRecovery) {
  _model = model;
  _afterRecovery = afterRecovery;
  SetTitle("フリーライブ", "ツアーズ楽曲選択");
  // Subscribed before the module starts with this window, so no decision can come without a
  // listener.
  _detailWindow->OnDecide().Subscribe(this, [this](const Ref<ChartModel>& chart) { return DecideAsync(chart); });
  return _musicSelectModule->InitializeAsync(_detailWindow, {.Mode = MusicSelectModule::Mode::Solo, .IsRated = true});
}

Task<> QuestMusicSelectPresenter::DecideAsync(Ref<ChartModel> chart) {
  MusicSelectSaveData::Load()->ResetAndSaveRecommend();
  _musicSelectModule->StopScroll();
  // The block is read from the model at the decision, and the start info joins it with the chosen
  // chart and the recovery flag.
  const auto info = QuestLivePresenter::StartInfoOfChosen(_model->CurrentBlock()->Master, chart, _afterRecovery);
  co_await Routes::LiveDeckSelect.OpenAsync(info);
}

}  // namespace Game
