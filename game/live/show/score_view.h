#pragma once

#include "engine/reactive/subject.h"
#include "game/app/display/ring_buffer.h"
#include "game/live/show/multi_score_data.h"
#include "game/live/show/score_view_base.h"

namespace Game {

class LiveModel;

/// The score, its gauge and the combo during a live.
class ScoreView : public ScoreViewBase {
  COMPONENT(ScoreView, ScoreViewBase);

 public:
  void Initialize(const Ref<LiveStartInfo>& startInfo, bool showTechnicalScore);
  void UpdateView(const Ref<LiveModel>& model, int addedScore);
  void UpdateForMulti(int memberIndex, int score);
  /// The rank now and whenever it changes.
  Observable<ScoreRank> OnScoreRankChanged() const { return _currentScoreRank; }

  /// Set for a live that a room plays together.
  Ref<MultiScoreData> MultiData;

 private:
  void ShowCombo(int combo);
  void ShowScore(int score, ScoreRank rank);
  void ShowAddedScore(int points);

  Ref<Text> _combo;
  Ref<Animation> _comboAnime;
  Ref<Text> _score;
  Ref<GameObject> _scoreObject;
  Ref<Text> _addScoreBase;
  Ref<Text> _technicalScore;
  Ref<GameObject> _technicalScoreObject;
  Ref<RectTransform> _gauge;
  Array<Ref<RectTransform>> _multiGauges;
  Ref<GameObject> _ssRankObject;

  RingBuffer<Text> _addScoreBuffer;
  ReactiveProperty<ScoreRank> _currentScoreRank{ScoreRank::D};
};

}  // namespace Game
