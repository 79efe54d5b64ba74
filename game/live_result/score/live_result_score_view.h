#pragma once

#include "game/live_result/frame/live_result_animation_panel_base.h"
#include "shared/enums/live_enums.h"

namespace Game {

class LiveModel;
class LiveResultData;
class LiveResultTapTimingView;
class PartialFullComboIcon;
class ScoreText;
class ScoreToggleButton;

/// The score against the best so far, the judgements, the combo and the timing of the taps.
class LiveResultScoreView : public LiveResultAnimationPanelBase {
  COMPONENT(LiveResultScoreView, LiveResultAnimationPanelBase);

 public:
  /// In a graded run the score and the combo are the run's, and at its end so are the judgements.
  Task<> AnimateAsync(Ref<LiveResultData> data, bool showHighScore);

 private:
  struct Scores {
    int Current = 0;
    int Best = 0;
  };

  void PrepareScores(const LiveResultData& data, const LiveModel& scoreComboModel);
  void ShowScores(ScoreViewType type);
  void ShowGap(int gap, ScoreViewType type);
  Task<> CountScoresAsync();
  Task<> CountEvaluationAsync(int index);
  void ShowRanks(const LiveResultData& data, const LiveModel& scoreComboModel);
  void ToggleDetail();
  Task<> CountAsync(const Ref<Text>& text, int to, int from = 0, std::string prefix = {}) const;

  Ref<ScoreText> _score;
  Ref<GameObject> _highScoreObject;
  Ref<ScoreText> _highScore;
  Ref<ScoreText> _scoreGap;
  /// For a score above the best so far, and for one that is not.
  Array<Color> _gapColors;
  Ref<Animation> _newRecord;
  Ref<ScoreToggleButton> _toggleButton;

  // These three are indexed by `Evaluation`.
  Array<Ref<Text>> _evaluations;
  Array<Ref<Text>> _fastEvaluations;
  Array<Ref<Text>> _slowEvaluations;
  Array<Ref<GameObject>> _justPerfectRowObjects;
  Ref<LiveResultTapTimingView> _tapTimingView;
  Ref<GameObject> _autoPlayNote;
  Ref<Button> _toggleDetailButton;
  Ref<GameObject> _detail;
  Ref<LiveResultTapTimingView> _tapTimingDetailView;

  Ref<Text> _maxCombo;
  Ref<ClearRankIcon> _clearRank;
  Ref<RankIcon> _comboRankIcon;
  Ref<PartialFullComboIcon> _partialFullComboIcon;

  /// By `ScoreViewType`.
  Array<Scores> _scores;
  /// Whose judgements are shown.
  Ref<LiveModel> _judged;
  bool _showsHighScore = false;
  bool _showsJustPerfect = false;
  bool _detailInitialized = false;
  bool _isPlayedByAssists = false;
};

}  // namespace Game
