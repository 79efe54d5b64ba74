#pragma once

#include <utility>

#include "engine/core/map.h"
#include "shared/enums/live_enums.h"
#include "shared/enums/music_enums.h"
#include "shared/fwd.h"
#include "shared/logic/evaluation.h"
#include "shared/objects/clear_info.h"

namespace Shared {

/// The scores, ranks and ratings of a live. The server computes the same numbers, so every formula is evaluated in
/// single precision in the order written.
class LiveCalculator {
 public:
  /// One chart, or the charts of a medley in playing order.
  using Charts = Array<Ref<Game::ChartMaster>>;
  /// Rating id to chart id to a score or a rating.
  using RatingTable = Map<int, Map<int, int>>;
  /// The same, keyed by the pair of ids.
  using FlatRatingTable = Map<std::pair<int, int>, int>;

  static constexpr int DefaultHP = 1000;
  static constexpr int UserRatingSampleNumber = 30;
  static constexpr float HighScoreDivisionRating = 50000;
  /// The gauge is full at 1.4 times the target score.
  static constexpr float GaugeMultiplier = 0.71428573f;
  static constexpr int TargetDeckPower = 150000;
  static constexpr float AssistScoreMultiplier = 0.85f;
  static constexpr float DisableSoflanScoreMultiplier = 0.952381f;
  static constexpr float DeadScoreMultiplier = 0.1f;
  static constexpr int TechnicalScoreMaxValue = 1005000;
  /// More than fever, skills and passives multiply a note's points by together, with room to spare.
  static constexpr float MaxScoreMultiplier = 8;
  /// The most that a room's fever multiplies a note's points by, before a card's fever bonus.
  static constexpr float MaxFeverMultiplier = 5;

  /// The share of the target score at which each `ScoreRank` begins.
  static const Array<float>& ScoreRankMultipliers();

  /// A chart or section without a note count adds nothing.
  static int GetTotalNoteCount(const Charts& masters, bool isSimpleMode);
  /// The hidden mix that exactly these songs in this order trigger, or none.
  static Ref<Game::HiddenMusicMixMaster> GetHiddenMix(const Array<int>& musicIds);

  /// What one perfect note is worth before the combo bonus.
  static float GetBaseScore(int deckPower, const Charts& masters, int noteCount);
  /// `combo` counts the note itself.
  static int GetSingleTapScore(float baseScore, int combo, Evaluation evaluation, float multiplier, float combobuff);
  /// Each note's share of the score of the notes that simple mode leaves out.
  static int GetSingleSimpleCorrection(float baseScore, int manualNoteCount, int simpleNoteCount);
  /// The score of a perfect play without skills.
  static int GetDeckTheoryScore(float baseScore, int noteCount);
  /// The most that notes judged with these counts, and the chart's notes that no count holds (played by an assist),
  /// can earn at a deck's power: each at the top combo and with every bonus at once. A reported score above it cannot
  /// have been played.
  static int GetMaxScore(int deckPower, const Charts& masters, const Array<int>& evaluationCounts, bool isSimpleMode);
  /// The same with the most that the deck's skills and passives can multiply one note's points by, in place of the
  /// room that `MaxScoreMultiplier` leaves for any deck.
  static int GetMaxScore(int deckPower, const Charts& masters, const Array<int>& evaluationCounts, bool isSimpleMode,
                         float noteMultiplier);
  static int GetDeckTheoryScore(const Charts& masters, int deckPower);
  static int GetTargetScore(const Charts& masters);
  static int CalculateMultiLiveTargetScore(Ref<Game::MultiRoomMaster> master, const Array<Charts>& usersCharts);
  static int CalculateMultiLiveTargetScore(int roomId, const Array<Charts>& usersCharts);
  static float GetGaugeValue(int score, int targetScore);
  static ScoreRank GetScoreRank(int score, int targetScore);
  static ScoreRank GetScoreRank(int score, const Charts& masters);

  /// `evaluationCounts` is indexed by `Evaluation`.
  static int CalculateTechnicalScore(const Array<int>& evaluationCounts, int noteCount, bool disableSoflan);
  static ScoreRank GetTechnicalScoreRank(int score);
  static ClearRank CalculateClearRank(int hp, int maxCombo, int totalNoteCount, const Array<int>& evaluationCounts,
                                      bool isAssisted);

  /// `rate` percent of the notes, rounded down to a step that grows with the difficulty.
  static int GetFloatingComboCount(int noteCount, ChartDifficulty difficulty, int rate);
  static int GetFloatingComboCount(Ref<Game::ChartMaster> chart, int rate, bool isSimpleMode);
  static int GetFloatingComboCount(Ref<Game::ChartMaster> chart, ComboRank comboRank, bool isSimpleMode);
  static ComboRank GetComboRank(int combo, int noteCount, ChartDifficulty difficulty);
  static ComboRank GetComboRank(int combo, Ref<Game::ChartMaster> chart, bool isSimpleMode);
  /// A medley's borders are not rounded to steps.
  static ComboRank GetComboRank(int combo, const Charts& masters, bool isSimpleMode);

  static int CalcLegacyMusicHighScoreRating(int score);
  static int CalcNewMusicHighScoreRating(int score);
  /// The ratings of the best `sampleCount` scores, counting each song once per rating id.
  static RatingTable CalcMusicHighScoreRatings(const RatingTable& ratingScores, int sampleCount);
  static RatingTable CalcMusicHighScoreRatings(const FlatRatingTable& ratingScores, int sampleCount);
  static RatingTable CalcMusicHighScoreRatingsFromRatings(const RatingTable& ratings, int sampleCount);
  /// The sum of `CalcMusicHighScoreRatings`.
  static int CalcMusicHighScoreRating(const RatingTable& ratingScores, int sampleCount);
  static int CalcMusicHighScoreRating(const FlatRatingTable& ratingScores, int sampleCount);

 private:
  static float GetComboRankMultiplier(ComboRank rank);
  static int GetComboRankRate(ComboRank rank);
  static ComboRank GetMedleyComboRank(int combo, int noteCount);
};

}  // namespace Shared
