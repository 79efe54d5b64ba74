/*
 * Shows a song's jacket on one face and the trends of a chart on the other. A song can be given
 * with its charts, which a button steps through, or as one fixed chart with the player's rating.
 * When there is a chart, both ways end in `SetData`, which fills jacket, designer and graph. Which
 * face is up changes only by the two face buttons, so it carries over to the next song.
 */
#include "game/ui/music/music_jacket_and_trend_view.h"

#include "game/app/chart_model.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/player_songs.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/ui/card/radar_chart.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {
namespace {

constexpr int TrendCount = 5;
constexpr Color MonthlyRatingColor{1, 1, 0.2f, 1};

}  // namespace

REGISTER(MusicJacketAndTrendView, _jacketImage, _trendFace, _trendGraph, _showTrendButton, _showJacketButton, _rating,
         _musicRating, _ratingLabel, _difficultyChangeButton, _difficultyLabels, _chartDesignerName);

void MusicJacketAndTrendView::Awake() {
  AddSE(_showTrendButton->OnClick(), OutgameSE::RatingChange).Subscribe(this, [this] { ShowFace(true); });
  AddSE(_showJacketButton->OnClick(), OutgameSE::RatingChange).Subscribe(this, [this] { ShowFace(false); });
  AddSE(_difficultyChangeButton->OnClick()).Subscribe(this, [this] { ShowChartAt(_chartIndex + 1); });
}

void MusicJacketAndTrendView::SetDataChangeDifficulty(int musicId) {
  // Sorting makes index 0 the easiest chart, whatever order the map gives its values in.
  _charts = Player::Songs().GetAllDifficultyChartModels(musicId)
                .Values()
                .Select([](const auto& model) { return Ref<ChartMaster>(model->Master); })
                .OrderBy([](const auto& chart) { return chart->Difficulty; });
  _rating->SetActive(false);
  _difficultyChangeButton->SetActive(_charts.Any());
  // `ShowChartAt` divides by the number of charts, so an empty list must not reach it. The button
  // that would call it is hidden above, and the lines below fill the view from the song alone.
  if (_charts.Any()) return ShowChartAt(0);

  BindAsync(MusicMaster::Get(musicId)->GetTextureAsync(), _jacketImage).Forget();
  _chartDesignerName->SetText("-");
  ShowTrends({});
}

void MusicJacketAndTrendView::SetDataRating(const Ref<ChartMaster>& chart) {
  _rating->SetActive(true);
  SetInt(_musicRating, Player::Songs().GetNewMusicHighScoreRating(chart->MusicPrimaryKey));
  const Color color = MusicRules::IsCurrentMonthlyRating(*chart->Music()) ? MonthlyRatingColor : Color::White;
  // White is set explicitly, to undo the highlight of a song shown before.
  _musicRating->SetColor(color);
  _ratingLabel->SetColor(color);
  // This path does not fill `_charts`, so the button that steps through them has to go.
  _difficultyChangeButton->SetActive(false);
  SetData(chart);
}

void MusicJacketAndTrendView::SetData(const Ref<ChartMaster>& chart) {
  BindAsync(chart->Music()->GetTextureAsync(), _jacketImage).Forget();
  _chartDesignerName->SetText(chart->Designer()->Name);
  _chartDesignerName->Play();
  ShowTrends(chart->Trends);
}

void MusicJacketAndTrendView::ShowFace(bool isTrend) {
  _trendFace->SetActive(isTrend);
  _showJacketButton->SetActive(isTrend);
  _showTrendButton->SetActive(!isTrend);
}

void MusicJacketAndTrendView::ShowChartAt(int index) {
  // Wraps around: with four charts, index 4 comes back to 0.
  _chartIndex = index % _charts.Count();
  const auto chart = _charts[_chartIndex];
  // Labels go by difficulty and not by position in `_charts`. For a song with just Hard and
  // Expert, index 0 lights the third label.
  for (int difficulty = ToInt(ChartDifficulty::Easy); const auto& label : _difficultyLabels) {
    label->SetActive(difficulty++ == ToInt(chart->Difficulty));
  }
  SetData(chart);
}

void MusicJacketAndTrendView::ShowTrends(const Array<float>& trends) {
  // The graph gets five values in either case: a list of another length, such as the empty one of
  // a song without charts, is replaced by a fresh array of five.
  _trendGraph->AnimateAsync(trends.Count() == TrendCount ? trends : Array<float>::OfSize(TrendCount), AnimationSeconds)
      .Forget();
}

}  // namespace Game
