#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/enums/live_enums.h"
#include "shared/enums/music_enums.h"

namespace Game {

class DifficultyLabel;
class DifficultyMedleyLabel;
class LiveModel;
class ScoreText;

/// One chart of a graded run that is over: its song, difficulty, score and judgements.
class GradeResultScoreCell : public Component {
  COMPONENT(GradeResultScoreCell, Component);

 public:
  void ShowJustPerfectObjects();
  void SetDifficulty(const Array<ChartDifficulty>& difficulties, bool isMedley);
  /// A secret chart shows "???" and the hidden jacket.
  void SetMusic(Ref<ChartMaster> chart, bool isSecret);
  /// Without a model, the chart was never reached and its counts are 0.
  void SetScore(const Ref<LiveModel>& model, ScoreViewType viewType);
  void RemoveArrow() { _arrow->SetActive(false); }

 private:
  Ref<RawImage> _jacket;
  Ref<LoopText> _musicTitle;
  Ref<Graphic> _titleBar;
  Ref<DifficultyLabel> _difficulty;
  Ref<DifficultyMedleyLabel> _difficultyMedley;
  Ref<ScoreText> _score;
  /// By `Evaluation`.
  Array<Ref<Text>> _evaluations;
  Ref<Text> _maxCombo;
  Array<Ref<GameObject>> _justPerfectObjects;
  Ref<GameObject> _arrow;
};

/// The charts of the graded run just ended, one cell each in the order played.
class GradeLiveResultDetailPopup : public ZVNPopupContentBase {
  COMPONENT(GradeLiveResultDetailPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(ScoreViewType viewType);

  /// Whether chart `index` of the grade is still a secret: hidden, and beyond the furthest chart ever reached.
  static bool IsSecret(const GradeMusicListMaster& grade, int index, int discovered);

 private:
  Array<Ref<GradeResultScoreCell>> _cells;
};

}  // namespace Game
