/*
 * Fills small views with the levels, ranks and clears of charts. The views of a whole song walk
 * the playable difficulties and write to each slot, with a placeholder where there is no chart, so
 * nothing of the previous song stays behind. Colours come from the theme by difficulty, or from
 * tables on the component by clear rank or clear count.
 */
#include "game/ui/music/difficulty_views.h"

#include "game/app/chart_model.h"
#include "game/app/player_songs.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/ui/card/score_icons.h"

namespace Game {

REGISTER(DifficultyLabel, _iconImage, _name);
REGISTER(AllDifficultyView, _texts);
REGISTER(ClearInfoView, _level, _levelPlate, _scoreRankIcon, _comboRankIcon, _countStarIcon, _countStars);
REGISTER(ClearRankStarsIcon, _clearRankStars, _starColors);

Color DifficultyColor(ChartDifficulty difficulty) {
  // The constant is named after the enum value in lower case, so `Expert` asks for "expert". A new
  // difficulty needs a constant of its own name.
  return Resources::Constant<Color>(difficulty == ChartDifficulty::None ? "line" : ToLower(ToString(difficulty)));
}

void DifficultyLabel::SetData(ChartDifficulty difficulty) {
  _iconImage->SetColor(DifficultyColor(difficulty));
  _iconImage->SetActive(true);
  _name->SetText(difficulty == ChartDifficulty::None ? "-" : ToUpper(ToString(difficulty)));
}

void AllDifficultyView::SetData(const Ref<MusicMaster>& music) {
  for (const ChartDifficulty difficulty : PlayableDifficulties) {
    const auto chart = ChartMaster::Get(music->Id, difficulty);
    _texts[SlotOf(difficulty)]->SetText(chart ? chart->LevelText() : "-");
  }
}

void AllDifficultyView::Clear() {
  for (const auto& text : _texts) text->SetText("");
}

void ClearInfoView::UpdateData(const Ref<ChartModel>& model, ScoreViewType scoreViewType) {
  const ChartDifficulty difficulty = model->Master->Difficulty;
  _level->SetText(difficulty == ChartDifficulty::None ? "" : model->Master->LevelText());
  if (_levelPlate) _levelPlate->SetColor(DifficultyColor(difficulty));
  _scoreRankIcon->SetUp(model, scoreViewType);
  _comboRankIcon->SetUp(model->ComboRank(), model->ClearInfo->ClearRank);
  // The star is optional, so anything that does not depend on it belongs above this return.
  if (!_countStarIcon) return;
  // With four colours, 2 clears take index 2 and 9 clears take index 3. The table needs at least
  // one colour, or the index would be -1.
  _countStarIcon->SetColor(_countStars[std::min(model->ClearInfo->ClearCount, _countStars.Count() - 1)]);
}

void ClearRankStarsIcon::Show(int musicId) {
  const auto charts = Player::Songs().GetAllDifficultyChartModels(musicId);
  for (const ChartDifficulty difficulty : PlayableDifficulties) {
    const auto chart = charts.GetValueOrDefault(difficulty);
    // A difficulty without a model takes colour 0, the one that `Clear` gives. The table needs an
    // entry for each clear rank.
    _clearRankStars[SlotOf(difficulty)]->SetColor(_starColors[chart ? ToInt(chart->ClearInfo->ClearRank) : 0]);
  }
}

void ClearRankStarsIcon::Clear() {
  for (const auto& star : _clearRankStars) star->SetColor(_starColors.First());
}

}  // namespace Game
