#pragma once

#include "game/live_result/frame/live_result_presenter_base.h"

namespace Game {

class LiveResultMedleyView;
class LiveResultRatingView;
class LiveResultScoreButtonsView;
class LiveResultScoreView;
class ScoreToggleButton;
struct ResultShare;
struct RunSummary;

/// The second of the results: the play in detail, and what it has achieved.
class LiveResultScorePresenter : public LiveResultPresenterBase {
  COMPONENT(LiveResultScorePresenter, LiveResultPresenterBase);

 public:
  Task<> OpenAsync() override;

  /// What the share button posts: the mode's own share, else the set's title or the chart's difficulty and song.
  static ResultShare ShareOf(const LiveResultData& data);

 private:
  Task<> InitializeInternalAsync() override;
  Task<> PresentAsync() override;
  void ShowButtons() override;

  void ConnectButtons();
  bool ShowsHighScore() const;
  /// Whether the charts of a set list or of a run that has ended are listed beside the score.
  bool ListsCharts() const;
  /// The run whose last live the results show.
  RunSummary Run() const;
  Task<> ShowPanelsAsync();
  /// With `isSkip`, only when something has just been achieved.
  Task<> ShowAchievePopupAsync(bool isSkip);
  Task<> ShareAsync() const;
  Task<> GoOnAsync();

  Ref<RawImage> _characterImage;
  Ref<LiveResultScoreView> _scoreView;
  Ref<LiveResultRatingView> _ratingView;
  Ref<LiveResultMedleyView> _medleyView;
  Ref<LiveResultScoreButtonsView> _buttonsView;
  Ref<ScoreToggleButton> _scoreViewType;
  /// Cover the charts that a run did not reach.
  Array<Ref<GameObject>> _grays;
  /// How tall the first member is drawn over the chart list, which stands taller than the rating panel.
  float _characterHeightOverCharts = 0;
};

}  // namespace Game
