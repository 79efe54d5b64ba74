/*
 * Holds the scoring arithmetic of a live: the points of a tap, the gauge, the technical score, and
 * the ranks for score, combo and clear. Ranks are found by one template that tests borders from SS
 * downward, with each caller supplying its own border function. Judgement counts and multiplier
 * tables are indexed by enum values, so their order has to match Evaluation, ScoreRank and
 * ComboRank.
 */
#include "shared/logic/live_calculator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"

namespace Shared {
namespace {

/// The bonus for every combo below `End`.
struct ComboBand {
  // Exclusive: a combo of 20 still has 1.0, and 21 moves on to 1.01.
  int End;
  float Multiplier;
};

// Must be sorted by End, since the first band that fits is taken. Combos from 701 up match none
// and get the top multiplier.
constexpr ComboBand ComboBands[] = {{21, 1.0f},   {51, 1.01f},  {101, 1.02f}, {151, 1.03f}, {201, 1.04f}, {251, 1.05f},
                                    {301, 1.06f}, {401, 1.07f}, {501, 1.08f}, {601, 1.09f}, {701, 1.1f}};
constexpr float TopComboMultiplier = 1.11f;

float ComboMultiplier(int combo) {
  for (const ComboBand& band : ComboBands) {
    if (combo < band.End) return band.Multiplier;
  }
  return TopComboMultiplier;
}

/// The best rank whose border the value reaches.
template <class Rank, class Border>
Rank RankOf(int value, Border border) {
  // D is not tested: it is the result when no higher border is reached, so its entry in a border
  // table has no effect.
  for (int rank = ToInt(Rank::SS); rank > ToInt(Rank::D); --rank) {
    if (value >= border(Rank(rank))) return Rank(rank);
  }
  return Rank::D;
}

}  // namespace

const Array<float>& LiveCalculator::ScoreRankMultipliers() {
  static const Array<float> multipliers = {0, 0.1f, 0.4f, 0.7f, 1.0f, 1.3f};
  return multipliers;
}

int LiveCalculator::GetSingleTapScore(float baseScore, int combo, Evaluation evaluation, float multiplier,
                                      float combobuff) {
  // Indexed by Evaluation from JustPerfect to Miss. Evaluation::None has no entry and must not be
  // passed in.
  static const Array<float> evaluationMultipliers = {1.0f, 1.0f, 0.9f, 0.8f, 0, 0};
  // The buff scales only the part above 1: a combo multiplier of 1.02 with a buff of 2 becomes
  // 1.04, and at 1.0 the buff changes nothing.
  const float comboBonus = (ComboMultiplier(combo) - 1) * combobuff + 1;
  return TruncateToInt(comboBonus * baseScore * evaluationMultipliers[ToInt(evaluation)] * multiplier);
}

int LiveCalculator::GetSingleSimpleCorrection(float baseScore, int manualNoteCount, int simpleNoteCount) {
  const int leftOut = manualNoteCount - simpleNoteCount;
  // With no simple notes there is nothing to spread the correction over, and the division below
  // would be by zero.
  if (leftOut < 1 || simpleNoteCount == 0) return 0;
  // Spreads the score of the left-out notes evenly over the simple ones: with 100 manual and 80
  // simple notes, each carries 20 / 80, a quarter of the base score, times the assist multiplier.
  return TruncateToInt(leftOut * baseScore * AssistScoreMultiplier / simpleNoteCount);
}

int LiveCalculator::GetDeckTheoryScore(float baseScore, int noteCount) {
  int score = 0;
  // Adds up tap by tap because the multiplier changes with the combo and each tap is cut to a
  // whole number on its own.
  for (int combo = 1; combo <= noteCount; ++combo)
    score += GetSingleTapScore(baseScore, combo, Evaluation::Perfect, 1, 1);
  return score;
}

float LiveCalculator::GetGaugeValue(int score, int targetScore) {
  if (targetScore == 0) return 0;
  return std::min(1.0f, score * GaugeMultiplier / targetScore);
}

ScoreRank LiveCalculator::GetScoreRank(int score, int targetScore) {
  return RankOf<ScoreRank>(
      score, [&](ScoreRank rank) { return TruncateToLong(ScoreRankMultipliers()[ToInt(rank)] * targetScore); });
}

int LiveCalculator::CalculateTechnicalScore(const Array<int>& evaluationCounts, int noteCount, bool disableSoflan) {
  // Points per judgement in Evaluation order. They are 64-bit because the sum over a chart, taken
  // before the division, can exceed an int: 3000 notes at 1000000 make 3 billion.
  static const Array<std::int64_t> noteScores = {TechnicalScoreMaxValue, 1000000, 700000, 100000, 0, 0};
  if (noteCount == 0) return 0;
  std::int64_t total = 0;
  for (int i = 0; i < noteScores.Count(); ++i) total += evaluationCounts[i] * noteScores[i];
  // The score is the average per note: 90 Perfect and 10 Great out of 100 give 97000000 / 100 =
  // 970000, which GetTechnicalScoreRank places at B.
  if (!disableSoflan) return static_cast<int>(total / noteCount);
  return TruncateToInt(static_cast<float>(total) * DisableSoflanScoreMultiplier / noteCount);
}

ScoreRank LiveCalculator::GetTechnicalScoreRank(int score) {
  static constexpr int Borders[] = {0, 900000, 950000, 975000, 990000, 1000000};
  return RankOf<ScoreRank>(score, [](ScoreRank rank) { return Borders[ToInt(rank)]; });
}

ClearRank LiveCalculator::CalculateClearRank(int hp, int maxCombo, int totalNoteCount,
                                             const Array<int>& evaluationCounts, bool isAssisted) {
  if (hp < 1) return ClearRank::NotClear;
  // Bad and Miss break the combo, so past this point the worst judgement left is Good. The checks
  // below go from the worst judgement to the best, and the first one found decides.
  if (maxCombo < totalNoteCount) return ClearRank::Normal;
  if (isAssisted) return ClearRank::AssistFullCombo;
  if (evaluationCounts[ToInt(Evaluation::Good)] > 0) return ClearRank::FullCombo;
  if (evaluationCounts[ToInt(Evaluation::Great)] > 0) return ClearRank::GreatFullCombo;
  return ClearRank::PerfectFullCombo;
}

int LiveCalculator::GetFloatingComboCount(int noteCount, ChartDifficulty difficulty, int rate) {
  static const Array<int> steps = {0, 10, 20, 50};
  if (rate >= 100) return noteCount;
  // Expert shares the step of Hard, as the table ends there.
  const int step = steps[ToInt(std::min(difficulty, ChartDifficulty::Hard))];
  // Rounds the border down to a multiple of the step: 730 notes on Hard at a rate of 60 give 438,
  // so 400. A difficulty of None has step 0 and would otherwise divide by zero.
  return step == 0 ? 0 : step * FloorToInt(noteCount / 100.0 * rate / step);
}

ComboRank LiveCalculator::GetComboRank(int combo, int noteCount, ChartDifficulty difficulty) {
  // The SS border has a rate of 100 and so is the exact note count, not a rounded one. Of 730
  // notes on Hard, a combo of 410 passes the A border of 400 but not the S border of 550.
  return RankOf<ComboRank>(
      combo, [&](ComboRank rank) { return GetFloatingComboCount(noteCount, difficulty, GetComboRankRate(rank)); });
}

int LiveCalculator::CalcLegacyMusicHighScoreRating(int score) { return CeilToInt(score / HighScoreDivisionRating); }

float LiveCalculator::GetComboRankMultiplier(ComboRank rank) {
  static const Array<float> multipliers = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  return multipliers[ToInt(rank)];
}

int LiveCalculator::GetComboRankRate(ComboRank rank) { return TruncateToInt(GetComboRankMultiplier(rank) * 100); }

// Medley borders are plain shares of the note count, with no difficulty and no rounding to a step.
ComboRank LiveCalculator::GetMedleyComboRank(int combo, int noteCount) {
  return RankOf<ComboRank>(combo,
                           [&](ComboRank rank) { return TruncateToInt(GetComboRankMultiplier(rank) * noteCount); });
}

}  // namespace Shared
