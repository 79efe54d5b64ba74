/*
 * Keeps the running score, combo and life of a live and turns them into ranks and totals.
 * Construction takes the mode's rules, works out the base score from the charts and ends in Reset,
 * which leaves the model ready for its first note. An ordinary judgement then goes through
 * AddScore in a fixed order: bonuses, combo, points, counts and, last, damage. The ranks are
 * worked out from the current fields whenever they are asked for.
 */
#include "game/live/live_model.h"

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "game/app/player_cards.h"
#include "game/app/settings/assist_option.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/live/live_config.h"
#include "game/live/live_mode.h"
#include "game/live/live_start_info.h"
#include "shared/logic/live_calculator.h"

namespace Game {
namespace {

constexpr int DrawnSkillCount = 4;

/// Four skills at random, none again before all have come, and then the leader's.
Array<Ref<LiveSkillModel>> DrawSkillOrder(const Array<Ref<LiveSkillModel>>& skills) {
  if (skills.IsEmpty()) return skills;
  Array<Ref<LiveSkillModel>> order;
  Array<Ref<LiveSkillModel>> pool;
  while (order.Count() < DrawnSkillCount) {
    // The pool is refilled once it runs out: with three skills the fourth draw repeats one of
    // them, with two each comes twice, and with five one is left out.
    if (pool.IsEmpty()) pool = skills;
    order.Add(pool.RemoveAt(Random::Range(0, pool.Count())));
  }
  order.Add(skills.First());
  return order;
}

}  // namespace

LiveModel::LiveModel(const Ref<LiveStartInfo>& startInfo, const Array<Ref<LiveSkillModel>>& skills)
    : LiveModel(startInfo, skills, startInfo->Mode().Rules(*startInfo)) {}

LiveModel::LiveModel(const Ref<LiveStartInfo>& startInfo, const Array<Ref<LiveSkillModel>>& skills,
                     const LiveRules& rules)
    : _charts(startInfo->Charts),
      _skills(rules.KeepsSkillOrder ? skills : DrawSkillOrder(skills)),
      _passive(startInfo->GetPassiveSkillData()),
      _lifeRates(rules.LifeRates),
      _maxHP(rules.MaxHP),
      _endsWithoutLife(rules.EndsWithoutLife),
      _scoresPassiveSkills(rules.ScoresPassiveSkills),
      _isSoflanDisabled(AssistOption::Current()->DisableSoflanViaMode()),
      _isAnyAssistOn(AssistOption::Current()->IsAnyOn()),
      _isSimpleMode(startInfo->IsSimpleMode),
      _countsTechnicalScore(rules.CountsTechnicalScore),
      _countsPartialFullCombo(rules.CountsPartialFullCombo),
      _skillLengthBuff(rules.SkillLengthFactor),
      _accuracyBuff(rules.AccuracyFactor),
      _deckPower(startInfo->GetDeckPower()),
      _targetScore(rules.TargetScore),
      _beginHP(rules.BeginHP) {
  SetBaseScore(startInfo->ChartMasters());
  _simpleCorrection = LiveCalculator::GetSingleSimpleCorrection(_baseScore, _manualNoteCount, _totalNoteCount);
  // Ten for each hundred notes begun: 100 notes give 199 / 100 * 10 = 10, and 101 give 200 / 100 *
  // 10 = 20. The whole-number division has to come first.
  _effectTriggerComboCount = (_totalNoteCount + 99) / 100 * 10;
  _gaps.Reserve(_totalNoteCount);
  Reset();
}

// Has no charts, so FirstChart must not be asked of it. The score is the main deck's total, which
// ScoreRank then measures against TargetDeckPower.
LiveModel::LiveModel()
    : _targetScore(LiveCalculator::TargetDeckPower),
      _score(Player::Cards().GetMainDeckParameterDetail().Total),
      _hp(LiveCalculator::DefaultHP) {}

Ref<LiveModel> LiveModel::CreateMock(const Ref<LiveStartInfo>& startInfo) {
  constexpr int GapCount = 1000;
  constexpr float LargestGap = 0.2f;
  const auto model = New<LiveModel>(startInfo, Array<Ref<LiveSkillModel>>());
  model->_score = Random::Range(100, 1'000'000);
  int unjudged = model->_totalNoteCount;
  for (int evaluation = 0; evaluation < EvaluationCount; ++evaluation) {
    // The upper bound is exclusive, hence the + 1. Each evaluation takes its share of what is
    // left: 200 of 500 notes leave 300, so the counts never exceed the total.
    const int count = Random::Range(0, unjudged + 1);
    unjudged -= count;
    model->_evaluationCounts[evaluation] = count;
    model->_fastCounts[evaluation] = Random::Range(0, count + 1);
  }
  model->_maxCombo = Random::Range(0, model->_totalNoteCount - unjudged + 1);
  model->_gaps = Array<float>::Generate(GapCount, [](int) { return Random::Range(-LargestGap, LargestGap); });
  return model;
}

void LiveModel::SetBaseScore(const Array<Ref<ChartMaster>>& masters) {
  _totalNoteCount = LiveCalculator::GetTotalNoteCount(masters, _isSimpleMode);
  _manualNoteCount = LiveCalculator::GetTotalNoteCount(masters, false);
  _baseScore = LiveCalculator::GetBaseScore(_deckPower, masters, _manualNoteCount);
}

void LiveModel::RefleshBaseScore(int index) {
  if (_charts.HasIndex(index)) SetBaseScore({_charts[index]->Master});
}

ClearRank LiveModel::ClearRank() const {
  return LiveCalculator::CalculateClearRank(_hp, _maxCombo, _totalNoteCount, _evaluationCounts, _isAnyAssistOn);
}

ScoreRank LiveModel::ScoreRank() const { return LiveCalculator::GetScoreRank(_score, _targetScore); }

int LiveModel::TechnicalScore() const {
  if (IsRunTotal()) {
    if (!_runLives) return 0;
    // The lives given must not include this total itself, which would then ask itself without end.
    // A null entry counts as 0.
    return _runLives().Sum([](const auto& model) { return model ? model->TechnicalScore() : 0; });
  }
  return LiveCalculator::CalculateTechnicalScore(_evaluationCounts, _manualNoteCount, _isSoflanDisabled);
}

ScoreData LiveModel::ToScoreData() const {
  const Array<int>& counts = _evaluationCounts;
  return {_hp, _score, _maxCombo, counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]};
}

int LiveModel::AddScore(const JudgedNote& note, Evaluation evaluation, float multiplier, bool isComboSupported) {
  multiplier = ApplyBonuses(multiplier, evaluation);
  // An assisted note leaves here with points alone: it changes no combo, count, gap or life, and
  // takes its group out of the partial full combo however well it was judged. With DisableJudge on
  // it goes on below, but without ManualMultiplier.
  if (note.IsAssisted && !AssistOption::Current()->DisableJudge) {
    multiplier = multiplier * _passive.AssistMultiplier * LiveCalculator::AssistScoreMultiplier;
    const int points = LiveCalculator::GetSingleTapScore(_baseScore, _combo, evaluation, multiplier, 1);
    _score += points;
    _partialFullCombo &= ~note.Group;
    return points;
  }

  if (!note.IsAssisted) multiplier *= _passive.ManualMultiplier;
  // Moved on before the points are worked out, so that a note is scored with the combo it makes:
  // at 49, a connected note scores as the 50th.
  if (!isComboSupported) _combo = IsConnected(evaluation) ? _combo + 1 : 0;
  _maxCombo = std::max(_maxCombo, _combo);
  const int points =
      LiveCalculator::GetSingleTapScore(_baseScore, _combo, evaluation, multiplier, 1) + _simpleCorrection;
  _score += points;

  ++_evaluationCounts[ToInt(evaluation)];
  if (note.RemainingTime > 0) ++_fastCounts[ToInt(evaluation)];
  if (LiveConfig::Instance().IsGapTargetType(note.Type)) _gaps.Add(note.RemainingTime);
  if (!IsConnected(evaluation)) _partialFullCombo &= ~note.Group;
  // Comes after the scoring, so the note that takes the last of the life is still scored without
  // DeadScoreMultiplier; the next one is the first to get it.
  ApplyDamage(evaluation);
  return points;
}

float LiveModel::ApplyBonuses(float multiplier, Evaluation evaluation) const {
  const auto assist = AssistOption::Current();
  if (_hp == 0 && !TutorialManager::IsBeginnerTutorial()) multiplier *= LiveCalculator::DeadScoreMultiplier;
  if (assist->DisableSoflanViaMode() && !assist->IsSimpleMode) {
    multiplier *= LiveCalculator::DisableSoflanScoreMultiplier;
  }
  if (_scoresPassiveSkills) multiplier *= _passive.ScoreMultiplier;
  if (evaluation <= Evaluation::Perfect) multiplier *= _accuracyBuff;
  return multiplier;
}

void LiveModel::ApplyDamage(Evaluation evaluation) {
  if (!_lifeRates.IsEmpty()) {
    // A chart that ends without life has ended once it runs out: a note judged after it in the same frame brings
    // none back, so that the life reported is one that its judgements, each in its turn, can leave.
    if (IsForceStop()) return;
    // The first two evaluations share an entry: 0 and 1 both give index 0, 2 gives 1 and 5 gives
    // 4, so the table needs five entries. They are signed, and a positive one restores life.
    const int change = _lifeRates[std::max(ToInt(evaluation) - 1, 0)];
    _hp = std::max(0, std::min(_hp + change, _maxHP));
  } else {
    const auto damage = static_cast<float>(LiveConfig::Instance().GetDamage(evaluation));
    // The scaled damage loses its fraction: 15 at a multiplier of 0.5 takes 7 from the life.
    _hp = std::max(0, _hp - TruncateToInt(damage * _passive.DamageMultiplier));
  }
}

void LiveModel::AddHP(int value) {
  if (_hp <= 0) return;
  _hp += value;
  if (KeepsHPWithinMax()) _hp = std::min(_hp, _maxHP);
}

void LiveModel::Reset() {
  _evaluationCounts.Fill(0);
  _fastCounts.Fill(0);
  _gaps.Truncate(0);
  _score = _combo = _maxCombo = 0;
  _hp = KeepsHPWithinMax() ? std::min(_beginHP, _maxHP) : _beginHP;
  _partialFullCombo = _groupsInChart;
}

void LiveModel::SetFullScore() {
  Reset();
  const auto masters = _charts.Select([](const Ref<ChartModel>& chart) { return chart->Master; });
  // Widened before the multiplication, because a theoretical score above 22,605,091 times 95 no
  // longer fits in 32 bits. The result is back in range after the division.
  _score = static_cast<int>(std::int64_t{LiveCalculator::GetDeckTheoryScore(masters, _deckPower)} * 95 / 100);
}

void LiveModel::SetPartialFullComboDefault(NoteGroup groups) {
  // Also kept in _groupsInChart, from which Reset restores the groups. Calling this during play
  // would bring back groups already broken, so it belongs before the first note.
  _partialFullCombo = _groupsInChart = _isSimpleMode || !_countsPartialFullCombo ? NoteGroup{} : groups;
}

void LiveModel::SetPartialFullComboFull() {
  if (!_isSimpleMode) _partialFullCombo = NoteGroup::All;
}

}  // namespace Game
