#pragma once

#include <functional>

#include "game/app/chart_model.h"
#include "game/live/skills/passive_skill_data.h"
#include "shared/logic/evaluation.h"
#include "shared/services/live_finish.h"

namespace Game {

struct LiveRules;
class LiveSkillModel;
class LiveStartInfo;

/// What scoring needs to know of a note at the moment it is judged.
struct JudgedNote {
  NoteType Type{};
  NoteGroup Group = NoteGroup::Tap;
  /// Seconds until it was due; positive for an early touch.
  float RemainingTime = 0;
  bool IsAssisted = false;
};

/// The running state of one live: score, combo, life, and the ranks that follow from them. The results read it too.
class LiveModel : public RefCounted {
 public:
  static constexpr int DangerBorder = 200;

  LiveModel(const Ref<LiveStartInfo>& startInfo, const Array<Ref<LiveSkillModel>>& skills);
  /// Stands for a finished DJ simulator run.
  LiveModel();
  /// A finished play of `startInfo` with made-up judgements, for a starter that opens the results alone.
  static Ref<LiveModel> CreateMock(const Ref<LiveStartInfo>& startInfo);

  const Array<Ref<ChartModel>>& Charts() const { return _charts; }
  Ref<ChartModel> FirstChart() const { return _charts.First(); }
  /// In the order in which they fire.
  const Array<Ref<LiveSkillModel>>& Skills() const { return _skills; }
  float SkillLengthBuff() const { return _skillLengthBuff; }
  const PassiveSkillData& Passive() const { return _passive; }
  int TargetScore() const { return _targetScore; }
  int TotalNoteCount() const { return _totalNoteCount; }
  /// The combo at which the stage reacts.
  int EffectTriggerComboCount() const { return _effectTriggerComboCount; }
  bool ShowJustPerfect() const { return true; }
  bool ShowTechnicalScore() const { return _countsTechnicalScore; }

  int Score() const { return _score; }
  int Combo() const { return _combo; }
  int MaxCombo() const { return _maxCombo; }
  int HP() const { return _hp; }
  /// Whether the life never goes above `MaxHP`, as in a live whose judgements keep it within its most; elsewhere
  /// recoveries add without a bound, and the gauge's top is only where its first bar fills.
  bool KeepsHPWithinMax() const { return !_lifeRates.IsEmpty(); }
  int MaxHP() const { return _maxHP; }
  // These two are indexed by `Evaluation`.
  const Array<int>& EvaluationCounts() const { return _evaluationCounts; }
  const Array<int>& FastCounts() const { return _fastCounts; }
  /// How early each timed note was hit, in seconds.
  const Array<float>& Gaps() const { return _gaps; }
  /// The groups in which no note has broken the combo.
  NoteGroup PartialFullCombo() const { return _partialFullCombo; }

  Shared::ClearRank ClearRank() const;
  Shared::ScoreRank ScoreRank() const;
  int TechnicalScore() const;
  bool IsDanger() const { return _hp <= DangerBorder; }
  /// A live that ends without life has lost it.
  bool IsForceStop() const { return _endsWithoutLife && _hp < 1; }
  /// This is the total of a run of lives played on one life.
  bool IsRunTotal() const { return _endsWithoutLife && _charts.Count() > 1; }
  /// A run's total counts the technical score of these lives, as they stand whenever it is asked.
  void TotalsRunOf(std::function<Array<Ref<LiveModel>>()> lives) { _runLives = std::move(lives); }
  ScoreData ToScoreData() const;

  /// Counts a judgement and returns its points. With `isComboSupported` the combo stays as it is.
  int AddScore(const JudgedNote& note, Evaluation evaluation, float multiplier, bool isComboSupported);
  /// Does not bring back a life that has run out, nor take one that is kept within its most above it.
  void AddHP(int value);
  void Reset();
  /// For developers: the play as it was at the start, but with most of a perfect play's score (95% of the deck's
  /// theoretical score over the charts), to try the results of a high score without playing for it.
  void SetFullScore();
  /// `groups` are those that occur in the charts.
  void SetPartialFullComboDefault(NoteGroup groups);
  void SetPartialFullComboFull();
  /// Scores from now on as if that chart were the only one.
  void RefleshBaseScore(int index);

  /// The play index that the server issued.
  std::int64_t LogId = 0;

 private:
  static constexpr int EvaluationCount = 6;

  LiveModel(const Ref<LiveStartInfo>& startInfo, const Array<Ref<LiveSkillModel>>& skills, const LiveRules& rules);

  void SetBaseScore(const Array<Ref<ChartMaster>>& masters);
  float ApplyBonuses(float multiplier, Evaluation evaluation) const;
  void ApplyDamage(Evaluation evaluation);

  Array<Ref<ChartModel>> _charts;
  Array<Ref<LiveSkillModel>> _skills;
  PassiveSkillData _passive;
  Array<int> _lifeRates;
  int _maxHP = 0;
  bool _endsWithoutLife = false;
  bool _scoresPassiveSkills = true;
  bool _isSoflanDisabled = false;
  bool _isAnyAssistOn = false;
  bool _isSimpleMode = false;
  bool _countsTechnicalScore = true;
  bool _countsPartialFullCombo = true;
  float _skillLengthBuff = 1;
  float _accuracyBuff = 1;
  std::function<Array<Ref<LiveModel>>()> _runLives;

  int _deckPower = 0;
  int _totalNoteCount = 0;
  /// The notes that the charts have outside simple mode.
  int _manualNoteCount = 0;
  float _baseScore = 0;
  int _simpleCorrection = 0;
  int _targetScore = 0;
  int _effectTriggerComboCount = 0;
  int _beginHP = 0;
  NoteGroup _groupsInChart{};

  int _score = 0;
  int _combo = 0;
  int _maxCombo = 0;
  int _hp = 0;
  Array<int> _evaluationCounts = Array<int>::OfSize(EvaluationCount);
  Array<int> _fastCounts = Array<int>::OfSize(EvaluationCount);
  Array<float> _gaps;
  NoteGroup _partialFullCombo{};
};

}  // namespace Game
