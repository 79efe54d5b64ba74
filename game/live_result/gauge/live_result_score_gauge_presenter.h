#pragma once

#include "game/live_result/frame/live_result_presenter_base.h"

namespace Game {

class LiveResultMultiView;
class LiveResultScoreGaugeView;

/// The first of the results: the gauge fills in front of the stage, and the rank lands.
class LiveResultScoreGaugePresenter : public LiveResultPresenterBase {
  COMPONENT(LiveResultScoreGaugePresenter, LiveResultPresenterBase);

 public:
  Task<> OpenAsync() override;

 private:
  Task<> InitializeInternalAsync() override;
  Task<> PresentAsync() override;
  Task<> ReportToRoomAsync();
  Task<> ShowRoomAsync();
  void TakeRoomScores();
  void ShowScoreRank();

  Ref<LiveResultScoreGaugeView> _scoreGauge;
  Ref<GameObject> _waitingMessage;
  Ref<LiveResultMultiView> _view;
  Ref<GameObject> _confetti;
  bool _isRankShown = false;
};

}  // namespace Game
