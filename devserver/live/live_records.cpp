#include "devserver/live/live_records.h"

#include "devserver/accounts/mileage.h"
#include "devserver/accounts/rewards.h"
#include "devserver/frame/call.h"
#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/rating_master.h"
#include "shared/logic/live_calculator.h"
#include "shared/services/live_service.h"
#include "shared/services/tap_log.h"
#include "shared/services/user_response.h"

namespace DevServer {
namespace {

constexpr int NoSpeedChangesAssist = 1;

/// The rating steps that an account has been paid.
struct PaidRatingRewards : RefCounted {
  Set<int> Ids;
  RECORD(PaidRatingRewards, Ids);
};
DEFINE_RECORD(PaidRatingRewards);

/// The scores that counted in each single rating while it was open, by rating id and chart id.
struct RatingScores : RefCounted {
  Map<int, Map<int, int>> ByRating;
  RECORD(RatingScores, ByRating);
};
DEFINE_RECORD(RatingScores);

template <class T>
void KeepBest(T& best, const std::type_identity_t<T>& value) {
  best = std::max(best, value);
}

void MergeScores(ClearInfo& record, const JudgedPlay& play) {
  const LiveFinishRequest& report = *play.Report;
  KeepBest(record.Score, report.ScoreData.Score);
  KeepBest(record.SoloScore, report.ScoreData.Score);
  KeepBest(record.MaxCombo, report.ScoreData.MaxCombo);
  if (report.RecordTechnicalScore) KeepBest(record.TechnicalScore, play.TechnicalScore);
  if (!play.IsCleared()) return;

  KeepBest(record.ClearRank, play.ClearRank);
  KeepBest(record.ScoreRank, play.ScoreRank);
  KeepBest(record.ComboRank, play.ComboRank);
  record.PartialFullCombo = static_cast<NoteGroup>(ToInt(record.PartialFullCombo) | ToInt(report.PartialFullCombo));
  if (report.IsSimpleMode && IsFullCombo(play.ClearRank)) record.SimpleFullCombo = true;
}

}  // namespace

JudgedPlay::JudgedPlay(const LiveStartRequest& start, const Ref<LiveFinishRequest>& report, int deckPower)
    : Report(report), Charts(start.ChartIds().Select([](int id) { return ChartMaster::Get(id); })) {
  const ScoreData& score = report->ScoreData;
  const Array<int> counts = score.GetEvaluationCounts();
  const int noteCount = LiveCalculator::GetTotalNoteCount(Charts, report->IsSimpleMode);
  const auto isPossible = [noteCount](int count) { return 0 <= count && count <= noteCount; };
  Require(score.Score >= 0 && isPossible(score.MaxCombo) && counts.All(isPossible));
  Require(counts.Sum() <= noteCount);
  Require(score.Score <= LiveCalculator::GetMaxScore(deckPower, Charts, counts, report->IsSimpleMode));
  // Each touch that judged a note left one entry, and a note judged otherwise (held, or played by an assist) none.
  const int touches = report->Logs.Count() / TapLog::EntrySize;
  Require(report->Logs.Count() % TapLog::EntrySize == 0 && touches <= counts.Take(5).Sum());

  const bool isAssisted = start.AssistStatus != 0 || report->IsSimpleMode;
  ClearRank = LiveCalculator::CalculateClearRank(score.Hp, score.MaxCombo, noteCount, counts, isAssisted);
  ScoreRank = LiveCalculator::GetScoreRank(score.Score, Charts);
  ComboRank = Charts.Count() > 1 ? LiveCalculator::GetComboRank(score.MaxCombo, Charts, report->IsSimpleMode)
                                 : LiveCalculator::GetComboRank(score.MaxCombo, Charts.First(), report->IsSimpleMode);
  TechnicalScore = LiveCalculator::CalculateTechnicalScore(counts, LiveCalculator::GetTotalNoteCount(Charts, false),
                                                           (start.AssistStatus & NoSpeedChangesAssist) != 0);
}

Map<int, Ref<ClearInfo>> RecordPlay(const Account& account, const JudgedPlay& play) {
  Map<int, Ref<ClearInfo>> records;
  for (const auto& chart : play.Charts.Distinct()) {
    const Ref<ClearInfo> before = account.User()->ChartClearInfos.GetValueOrDefault(chart->Id);
    const Ref<ClearInfo> after = before ? Clone(before) : New<ClearInfo>();
    if (play.IsCleared()) ++after->ClearCount;
    if (play.Charts.Count() == 1) MergeScores(*after, play);

    for (const auto& [goal, state] : chart->GetAchieves(before, after)) {
      if (state != AchieveState::JustComplete) continue;
      Grant(account, RewardCategory::Stock, goal->RewardStockPrimaryKey, goal->RewardAmount);
    }
    account.User()->ChartClearInfos.Set(chart->Id, records.Add(chart->Id, after));
  }
  return records;
}

int TotalRating(const Account& account) {
  Map<int, int> bestBySong;
  for (const auto& [chartId, record] : account.User()->ChartClearInfos) {
    const auto chart = ChartMaster::GetOrDefault(chartId);
    if (chart && record) KeepBest(bestBySong.GetOrAdd(chart->MusicPrimaryKey), record->SoloScore);
  }
  return bestBySong.Values()
      .OrderDescending()
      .Take(LiveCalculator::UserRatingSampleNumber)
      .Sum(&LiveCalculator::CalcLegacyMusicHighScoreRating);
}

int RatingValue(const Account& account, const Ref<RatingMaster>& rating) {
  const auto singles = rating->IsSingle() ? Array<Ref<RatingMaster>>{rating} : rating->IncludingRatings();
  const auto values = singles.SelectMany(
      [&](const auto& single) { return single->GetChartValues(account.User()->ChartClearInfos).Values(); });
  return values.OrderDescending().Take(rating->MusicNumber).Sum();
}

void KeepRatingScores(const Account& account) {
  const auto& records = account.User()->ChartClearInfos;
  for (const auto& rating : RatingMaster::GetOpenRating()) {
    if (!rating->IsSingle()) continue;
    Map<int, int> scores;
    for (const int chartId : rating->GetChartValues(records).Keys())
      scores.Add(chartId, records.GetValueOrDefault(chartId)->SoloScore);
    account.Get<RatingScores>()->ByRating.Set(rating->Id, scores);
  }
}

Array<Ref<Reward>> GrantRatingRewards(const Account& account) {
  Array<Ref<Reward>> rewards;
  for (const auto& rating : RatingMaster::GetOpenRating()) {
    const int value = RatingValue(account, rating);
    for (const auto& step : rating->GetRewards()) {
      if (rating->VaryByMileage && step->MileageRank != CurrentMileageRank(account)) continue;
      if (value < step->RequireRating || !account.Get<PaidRatingRewards>()->Ids.Add(step->Id)) continue;
      if (const auto reward = RewardMaster::GetOrDefault(step->RewardPrimaryKey))
        Grant(account, rewards.Add(reward->ToReward()));
    }
  }
  return rewards;
}

HANDLE(ILiveService, GetRatingAsync, int ratingId) {
  return Map<int, Map<int, int>>{{ratingId, call.Me().Get<RatingScores>()->ByRating.GetValueOrDefault(ratingId)}};
}

}  // namespace DevServer
