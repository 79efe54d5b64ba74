/*
 * Fills one of two panels: the normal one for a single chart, or the medley one for several charts
 * under one title. SetData makes the choice, and ShowSet writes the title and levels both for a
 * medley and for a finished run.
 */
#include "game/live/chart_info_view.h"

#include "game/live/live_mode.h"
#include "game/live/live_start_info.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/music/difficulty_views.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {

REGISTER(ChartInfoView, _normalInfo, _title, _level, _difficulty, _medleyInfo, _mode, _medleyTitle, _medleyLevels);

void ChartInfoView::SetData(const LiveStartInfo& startInfo) {
  // The mode is asked for its run only when this live ends it; otherwise the live is shown by its
  // own charts.
  const auto run = startInfo.Mode().EndsRun(startInfo) ? startInfo.Mode().Run(startInfo) : std::nullopt;
  const bool isSet = run || startInfo.IsMedley();
  _normalInfo->SetActive(!isSet);
  _medleyInfo->SetActive(isSet);

  if (run) {
    _mode->SetText(run->Label);
    return ShowSet(run->Title, run->Charts);
  }
  if (isSet) return ShowSet(startInfo.GetMusicInfo().first, startInfo.ChartMasters());

  const Ref<ChartMaster> chart = startInfo.Charts.First()->Master;
  _title->SetText(chart->Music()->Name);
  _title->Play();
  _level->SetText(chart->LevelText());
  _difficulty->SetData(chart->Difficulty);
}

void ChartInfoView::ShowSet(std::string title, const Array<Ref<ChartMaster>>& charts) {
  _medleyTitle->SetText(std::move(title));
  _medleyTitle->Play();
  const std::string arrow = GameText::LeftArrowSymbol;
  // The arrow stands only between levels: three charts give two arrows, one chart gives none.
  _medleyLevels->SetText(Join(arrow, charts.Select([](const auto& chart) { return chart->LevelText(); })));
}

}  // namespace Game
