/*
 * Derives note counts, base scores, maximum and target scores, combo ranks and high score ratings
 * from the chart masters. The manual note count feeds the base score per note, and that feeds both
 * the maximum and the theory score. Ratings take a separate path: scores are reduced to the best
 * chart of each song, cut to the highest samples and only then converted to rating points. The
 * functions keep no state between calls, so results depend on the arguments and the master tables.
 */
#include "shared/logic/live_calculator.h"

#include <limits>

#include "engine/core/numbers.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/live/multi_room_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_mix_master.h"

namespace Shared {

using namespace Game;

namespace {

// A missing note count row adds no notes instead of failing the whole sum.
template <class Row>
int CountOrZero(const Ref<Row>& row, bool isSimpleMode) {
  return row ? row->GetCount(isSimpleMode) : 0;
}

int FullNoteCount(const Ref<ChartMaster>& chart, bool isSimpleMode) {
  return ChartNoteCountMaster::Get({chart->Id, ChartSectionType::Full})->GetCount(isSimpleMode);
}

// The test for a single chart has to come first, or a lone chart would be taken for a beginning.
// Two charts give Begin and End; three give Begin, Middle and End.
ChartSectionType SectionAt(int position, int count) {
  if (count == 1) return ChartSectionType::Full;
  if (position == 0) return ChartSectionType::Begin;
  return position == count - 1 ? ChartSectionType::End : ChartSectionType::Middle;
}

// Splits each pair of rating id and chart id into an outer and an inner key, the shape that the
// rating functions work on.
LiveCalculator::RatingTable Regroup(const LiveCalculator::FlatRatingTable& values) {
  LiveCalculator::RatingTable table;
  for (const auto& [ids, value] : values) table.GetOrAdd(ids.first).Add(ids.second, value);
  return table;
}

}  // namespace

int LiveCalculator::GetTotalNoteCount(const Charts& masters, bool isSimpleMode) {
  const auto musicIds = masters.Select([](const Ref<ChartMaster>& chart) { return chart->MusicPrimaryKey; });
  // One chart alone is not a mix, so the lookup is skipped for it.
  const Ref<HiddenMusicMixMaster> hiddenMix = masters.Count() > 1 ? GetHiddenMix(musicIds) : nullptr;
  int total = 0;
  for (int position = 0; position < masters.Count(); ++position) {
    const auto& chart = masters[position];
    if (hiddenMix) {
      // A hidden mix has note counts of its own, by position and difficulty, and they replace the
      // section counts for every chart in the list.
      total += CountOrZero(HiddenMusicMixNoteCountMaster::GetOrDefault({hiddenMix->Id, position, chart->Difficulty}),
                           isSimpleMode);
    } else {
      total += CountOrZero(ChartNoteCountMaster::GetOrDefault({chart->Id, SectionAt(position, masters.Count())}),
                           isSimpleMode);
    }
  }
  return total;
}

Ref<HiddenMusicMixMaster> LiveCalculator::GetHiddenMix(const Array<int>& musicIds) {
  // The list of songs is compared as a whole, so a few of a mix's songs do not trigger it.
  return HiddenMusicMixMaster::FirstOrDefault([&](const auto& mix) { return mix->TriggerMusicIds == musicIds; });
}

float LiveCalculator::GetBaseScore(int deckPower, const Charts& masters, int noteCount) {
  // Both values are divisors below, so a live without charts or notes scores 0 here.
  if (noteCount == 0 || masters.IsEmpty()) return 0;
  const double levelSum = masters.Sum([](const Ref<ChartMaster>& chart) -> double { return chart->Level; });
  const float averageLevel = static_cast<float>(levelSum) / masters.Count();
  // An average level of 5 is neutral, and each level above it adds 1%. Deck power 100000 at level
  // 25 with 600 notes gives 1.2 * 300000 / 600 = 600 per note. The 64-bit factor keeps the tripled
  // power from overflowing an int.
  return ((averageLevel - 5) * 0.01f + 1) * (deckPower * 3LL) / noteCount;
}

int LiveCalculator::GetMaxScore(int deckPower, const Charts& masters, const Array<int>& evaluationCounts,
                                bool isSimpleMode) {
  return GetMaxScore(deckPower, masters, evaluationCounts, isSimpleMode, MaxScoreMultiplier);
}

int LiveCalculator::GetMaxScore(int deckPower, const Charts& masters, const Array<int>& evaluationCounts,
                                bool isSimpleMode, float noteMultiplier) {
  // The base score rests on the manual count in both modes. Simple mode makes up for its different
  // count with a correction added to each counted note.
  const int manualNoteCount = GetTotalNoteCount(masters, false);
  const float baseScore = GetBaseScore(deckPower, masters, manualNoteCount);
  const int correction =
      isSimpleMode ? GetSingleSimpleCorrection(baseScore, manualNoteCount, GetTotalNoteCount(masters, true)) : 0;
  const auto topPoints = [&](Evaluation evaluation) {
    return GetSingleTapScore(baseScore, std::numeric_limits<int>::max(), evaluation, noteMultiplier, 1);
  };
  // Summed in 64 bits, so the total can pass the int range before it is capped at the end.
  std::int64_t most = 0;
  // The index is the numeric value of the evaluation, so the counts have to be in the order of
  // that enum.
  for (int evaluation = 0; evaluation < evaluationCounts.Count(); ++evaluation) {
    const int points = topPoints(static_cast<Evaluation>(evaluation));
    most += static_cast<std::int64_t>(evaluationCounts[evaluation]) * (points + correction);
  }
  // An assist plays its notes without counting them.
  const int uncounted = std::max(GetTotalNoteCount(masters, isSimpleMode) - evaluationCounts.Sum(), 0);
  // Notes missing from the counts are taken as Perfect, without the simple mode correction. With
  // 100 notes and counts that add up to 90, 10 are added here; counts above the total add nothing.
  most += static_cast<std::int64_t>(uncounted) * topPoints(Evaluation::Perfect);
  // The cap has to come before the cast, which could not hold a larger value.
  return static_cast<int>(std::min<std::int64_t>(most, std::numeric_limits<int>::max()));
}

int LiveCalculator::GetDeckTheoryScore(const Charts& masters, int deckPower) {
  const int noteCount = GetTotalNoteCount(masters, false);
  return GetDeckTheoryScore(GetBaseScore(deckPower, masters, noteCount), noteCount);
}

// Uses a fixed deck power, so the target depends on the charts alone and not on the player's deck.
int LiveCalculator::GetTargetScore(const Charts& masters) { return GetDeckTheoryScore(masters, TargetDeckPower); }

int LiveCalculator::CalculateMultiLiveTargetScore(Ref<MultiRoomMaster> master, const Array<Charts>& usersCharts) {
  const double total = usersCharts.Sum(GetTargetScore);
  // The multiplier is applied before rounding down to thousands: a total of 2345678 at 1.5 is
  // 3518517, which becomes 3518000.
  return FloorToInt(total * master->Multiplier / 1000) * 1000;
}

int LiveCalculator::CalculateMultiLiveTargetScore(int roomId, const Array<Charts>& usersCharts) {
  return CalculateMultiLiveTargetScore(MultiRoomMaster::Get(roomId), usersCharts);
}

ScoreRank LiveCalculator::GetScoreRank(int score, const Charts& masters) {
  return GetScoreRank(score, GetTargetScore(masters));
}

int LiveCalculator::GetFloatingComboCount(Ref<ChartMaster> chart, int rate, bool isSimpleMode) {
  return GetFloatingComboCount(FullNoteCount(chart, isSimpleMode), chart->Difficulty, rate);
}

int LiveCalculator::GetFloatingComboCount(Ref<ChartMaster> chart, ComboRank comboRank, bool isSimpleMode) {
  return GetFloatingComboCount(chart, GetComboRankRate(comboRank), isSimpleMode);
}

ComboRank LiveCalculator::GetComboRank(int combo, Ref<ChartMaster> chart, bool isSimpleMode) {
  return GetComboRank(combo, FullNoteCount(chart, isSimpleMode), chart->Difficulty);
}

// A medley is ranked by its total note count alone, while a single chart's rank also takes its
// difficulty into account.
ComboRank LiveCalculator::GetComboRank(int combo, const Charts& masters, bool isSimpleMode) {
  return GetMedleyComboRank(combo, GetTotalNoteCount(masters, isSimpleMode));
}

int LiveCalculator::CalcNewMusicHighScoreRating(int score) {
  // The cast avoids an integer division, and any remainder rounds up: with a coefficient of 100, a
  // score of 12301 gives 124.
  return CeilToInt(static_cast<float>(score) / GetValue(CommonValueType::HighScoreRatingDivisionCoefficient));
}

LiveCalculator::RatingTable LiveCalculator::CalcMusicHighScoreRatingsFromRatings(const RatingTable& ratings,
                                                                                 int sampleCount) {
  struct Sample {
    int RatingId;
    int ChartId;
    int Value;
  };
  Array<Sample> samples;
  for (const auto& [ratingId, values] : ratings) {
    // Started afresh for each rating id, so a song counts once per rating but can appear under
    // several.
    Map<int, Sample> bestBySong;
    for (const auto& [chartId, value] : values) {
      const int musicId = ChartMaster::Get(chartId)->MusicPrimaryKey;
      const Sample* best = bestBySong.Find(musicId);
      // Only a higher value replaces the current best, so on a tie the chart met first stays.
      if (!best || value > best->Value) bestBySong.Set(musicId, {ratingId, chartId, value});
    }
    samples.AddRange(bestBySong.Values());
  }

  auto table = RatingTable::Empty();
  // The limit applies to all ratings together. With a sample count of 2 and values 900 and 800
  // under one rating and 700 under another, the second rating gets no entry in the result.
  for (const Sample& sample :
       samples.OrderByDescending([](const Sample& each) { return each.Value; }).Take(sampleCount)) {
    table.GetOrAdd(sample.RatingId).Add(sample.ChartId, sample.Value);
  }
  return table;
}

LiveCalculator::RatingTable LiveCalculator::CalcMusicHighScoreRatings(const RatingTable& ratingScores,
                                                                      int sampleCount) {
  // Samples are chosen by raw score before conversion, because rounding up can make different
  // scores equal: at a coefficient of 100, both 12301 and 12399 become 124.
  RatingTable table = CalcMusicHighScoreRatingsFromRatings(ratingScores, sampleCount);
  for (auto& rating : table) {
    for (auto& chart : rating.Value) chart.Value = CalcNewMusicHighScoreRating(chart.Value);
  }
  return table;
}

LiveCalculator::RatingTable LiveCalculator::CalcMusicHighScoreRatings(const FlatRatingTable& ratingScores,
                                                                      int sampleCount) {
  return CalcMusicHighScoreRatings(Regroup(ratingScores), sampleCount);
}

int LiveCalculator::CalcMusicHighScoreRating(const RatingTable& ratingScores, int sampleCount) {
  const RatingTable table = CalcMusicHighScoreRatings(ratingScores, sampleCount);
  // Adds values already rounded up chart by chart, so the sum can be higher than converting the
  // summed scores once.
  return table.Values().Sum([](const Map<int, int>& ratings) { return ratings.Values().Sum(); });
}

int LiveCalculator::CalcMusicHighScoreRating(const FlatRatingTable& ratingScores, int sampleCount) {
  return CalcMusicHighScoreRating(Regroup(ratingScores), sampleCount);
}

}  // namespace Shared
