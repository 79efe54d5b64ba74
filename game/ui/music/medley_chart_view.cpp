/*
 * Shows one chart as a jacket in a frame of its difficulty's colour, setting the optional parts
 * where the layout has them. The rest is set at once; the returned task covers just the jacket.
 */
#include "game/ui/music/medley_chart_view.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/ui/music/difficulty_views.h"

namespace Game {

REGISTER(MedleyChartView, _button, _selectedFrame, _jacket, _jacketFrame, _difficultyLabel, _levelText);

Observable<> MedleyChartView::OnClick() const { return AddSE(_button->OnClick()); }

Task<> MedleyChartView::SetDataAsync(Ref<ChartMaster> chart, bool isSelected, bool isForceShow, bool isSecret) {
  _jacketFrame->SetColor(DifficultyColor(chart->Difficulty));
  if (_difficultyLabel) _difficultyLabel->SetData(chart->Difficulty);
  if (_levelText) _levelText->SetText(chart->LevelText());
  if (_selectedFrame) _selectedFrame->SetActive(isSelected);
  // Secrecy goes before `isForceShow`, and affects the picture alone: colour and level still show.
  return BindAsync(isSecret ? MusicMaster::HiddenJacketPath : chart->Music()->GetJacketPath(isForceShow), _jacket);
}

}  // namespace Game
