#pragma once

#include "game/live/show/score_view_base.h"

namespace Game {

/// The gauge and the scores, which rise together from nothing.
class LiveResultScoreGaugeView : public ScoreViewBase {
  COMPONENT(LiveResultScoreGaugeView, ScoreViewBase);

 public:
  void Initialize(const LiveStartInfo& startInfo);
  Task<> AnimateAsync(int score, int targetScore, std::optional<int> technicalScore);
  /// A room's total that has changed since the count began, as its members' finishes came in late: the count goes on
  /// to it, or shows it at once once the count is over.
  void ChangeScore(int score);
  /// The score is the sum of a room's members' scores, against the room's target, and its caption says so.
  void ShowRoomTotal();

 private:
  void Draw();

  float _animationDuration = 1;
  int _score = 0;
  int _targetScore = 0;
  int _technical = 0;
  /// How far the count has come, from 0 to 1; negative until it begins.
  float _share = -1;
  Ref<GameObject> _scoreObject;
  Ref<GameObject> _scoreCaption;
  Ref<GameObject> _roomTotalCaption;
  Ref<Text> _scoreText;
  Ref<GameObject> _technicalScoreObject;
  Ref<Text> _technicalScoreText;
  Ref<Gauge> _gauge;
};

}  // namespace Game
