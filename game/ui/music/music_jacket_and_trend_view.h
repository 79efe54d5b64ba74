#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class RadarChart;
struct ChartMaster;

/// `<MusicJacketAndTrend>`: a song's jacket, which turns over to the trends of one of its charts.
class MusicJacketAndTrendView : public Component {
  COMPONENT(MusicJacketAndTrendView, Component);

 public:
  static constexpr float AnimationSeconds = 0.2f;

  /// Starts at the song's easiest chart, with a button that goes through the others.
  void SetDataChangeDifficulty(int musicId);
  /// With the player's rating for the song in place of that button.
  void SetDataRating(const Ref<ChartMaster>& chart);
  void SetData(const Ref<ChartMaster>& chart);

 private:
  void Awake() override;
  void ShowFace(bool isTrend);
  void ShowChartAt(int index);
  void ShowTrends(const Array<float>& trends);

  Ref<RawImage> _jacketImage;
  Ref<GameObject> _trendFace;
  Ref<RadarChart> _trendGraph;
  Ref<Button> _showTrendButton, _showJacketButton;
  Ref<GameObject> _rating;
  Ref<Text> _musicRating, _ratingLabel;
  Ref<Button> _difficultyChangeButton;
  /// From Easy to Expert.
  Array<Ref<GameObject>> _difficultyLabels;
  Ref<LoopText> _chartDesignerName;

  Array<Ref<ChartMaster>> _charts;
  int _chartIndex = 0;
};

}  // namespace Game
