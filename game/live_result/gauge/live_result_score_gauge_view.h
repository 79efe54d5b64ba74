#pragma once

#include "game/live/show/score_view_base.h"

namespace Game {

/// The gauge and the scores, which rise together from nothing.
class LiveResultScoreGaugeView : public ScoreViewBase {
  COMPONENT(LiveResultScoreGaugeView, ScoreViewBase);

 public:
  void Initialize(const LiveStartInfo& startInfo);
  Task<> AnimateAsync(int score, int targetScore, std::optional<int> technicalScore);
  /// The score is the sum of a room's members' scores, against the room's target, and its caption says so.
  void ShowRoomTotal();

 private:
  float _animationDuration = 1;
  Ref<GameObject> _scoreObject;
  Ref<GameObject> _scoreCaption;
  Ref<GameObject> _roomTotalCaption;
  Ref<Text> _scoreText;
  Ref<GameObject> _technicalScoreObject;
  Ref<Text> _technicalScoreText;
  Ref<Gauge> _gauge;
};

}  // namespace Game
