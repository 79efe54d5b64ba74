/*
 * Judges a finished live from the client's report and keeps what came of it. A report is first
 * held against the charts, the deck's ceiling and its own touch log, and refused if it does not
 * fit; only then are its ranks worked out. Recording merges the judged play into the account's
 * chart records, and the ratings and their rewards are derived from those records, so they have to
 * be brought up to date after it. Chart notes come from the content folder and may be unavailable,
 * in which case the checks that need them are left out.
 */
#include "devserver/live/live_records.h"

#include "devserver/accounts/mileage.h"
#include "devserver/accounts/rewards.h"
#include "devserver/frame/call.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "engine/core/files.h"
#include "engine/serialization/message_pack.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/skill_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/live_timeline.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "game/masters/music/rating_master.h"
#include "shared/logic/deck_parameter_detail.h"
#include "shared/logic/live_calculator.h"
#include "shared/logic/tap_judgement.h"
#include "shared/objects/card.h"
#include "shared/objects/deck.h"
#include "shared/services/live_service.h"
#include "shared/services/tap_log.h"
#include "shared/services/user_response.h"

namespace DevServer {
namespace {

// One bit of the start's AssistStatus, which is tested with a mask because other bits may be set
// beside it.
constexpr int NoSpeedChangesAssist = 1;

/// The rating steps that an account has been paid.
struct PaidRatingRewards : RefCounted {
  // An id goes in when its step is reached and is not taken out again here, so a rating that falls
  // and rises does not pay the same step twice.
  Set<int> Ids;
  RECORD(PaidRatingRewards, Ids);
};
DEFINE_RECORD(PaidRatingRewards);

/// The scores that counted in each single rating while it was open, by rating id and chart id.
struct RatingScores : RefCounted {
  // Holds raw solo scores, not rating values. A rating that is no longer open is not written
  // again, so its last scores stay readable.
  Map<int, Map<int, int>> ByRating;
  RECORD(RatingScores, ByRating);
};
DEFINE_RECORD(RatingScores);

// A type that is not listed here is expected to leave an entry in the touch log, so the list
// decides how few touches a report may have.
bool IsJudgedWithoutATouch(NoteType type) {
  return type == NoteType::Slide || type == NoteType::LongMiddle || type == NoteType::LongEnd ||
         type == NoteType::StopEnd;
}

/// The songs' sections as a medley lays them end to end on the live's clock, or none for one song. Throws when the
/// sections cannot be laid out.
std::optional<LiveTimeline> MedleyOf(const Array<Ref<ChartMaster>>& charts) {
  if (charts.Count() <= 1) return std::nullopt;
  return LiveTimeline(
      MusicMixMaster::CreateMixListWithHidden(charts.Select([](const auto& chart) { return chart->Music(); })));
}

/// The notes of a chart that its place in the live plays: a medley plays one section of each song.
Array<Ref<NoteData>> PlayedNotes(const Ref<ChartData>& chart, const std::optional<LiveTimeline>& medley, int place) {
  return medley ? chart->GetSectionNotes(medley->Sections()[place]) : chart->NoteDataList;
}

/// The notes that a touch can meet, on the live's clock, and simple mode plays a simpler chart.
Array<TouchableNote> TouchableNotesOf(const std::optional<LiveTimeline>& medley, const Array<Ref<ChartData>>& notes,
                                      bool isSimple) {
  Array<TouchableNote> touchable;
  for (int i = 0; i < notes.Count(); ++i) {
    Ref<ChartData> chart = notes[i];
    if (isSimple) {
      // ToNormalChart changes the chart in place; working on a copy leaves the caller's notes as
      // they were.
      chart = Clone(chart);
      chart->ToNormalChart();
    }
    for (const Ref<NoteData>& note : PlayedNotes(chart, medley, i)) {
      // The slider's position judges a slide, never a touch.
      if (note->Type == NoteType::Slide) continue;
      touchable.Add({medley ? medley->ToLiveTime(i, note->Time) : note->Time, note->LaneId, note->Type});
    }
  }
  return touchable;
}

// The type comes from the record's field alone, and the value is converted to it, since
// type_identity_t takes no part in deduction.
template <class T>
void KeepBest(T& best, const std::type_identity_t<T>& value) {
  best = std::max(best, value);
}

// Each best is kept by itself, so a record can mix plays: 900000 points with a combo of 300,
// followed by 800000 with 400, leaves 900000 and 400. Score and combo count even for a play that
// was not cleared, the ranks only for a cleared one.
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
  // The groups are flags that gather over plays: flag 1 from one play and flag 2 from another are
  // kept as 3.
  record.PartialFullCombo = static_cast<NoteGroup>(ToInt(record.PartialFullCombo) | ToInt(report.PartialFullCombo));
  if (report.IsSimpleMode && IsFullCombo(play.ClearRank)) record.SimpleFullCombo = true;
}

}  // namespace

// For a caller that knows the deck's power but no multiplier of its own: the score is bounded by
// the highest one there is.
JudgedPlay::JudgedPlay(const LiveStartRequest& start, const Ref<LiveFinishRequest>& report, int deckPower)
    : JudgedPlay(start, report, deckPower, LiveCalculator::MaxScoreMultiplier) {}

// Every check is a Require that runs before the ranks are set, so a JudgedPlay that exists has
// passed them. The notes stand in the order of the start's chart ids, with null for a chart that
// could not be read.
JudgedPlay::JudgedPlay(const LiveStartRequest& start, const Ref<LiveFinishRequest>& report, int deckPower,
                       float noteMultiplier, const Array<Ref<ChartData>>& notes)
    : Report(report), Charts(start.ChartIds().Select([](int id) { return ChartMaster::Get(id); })) {
  const ScoreData& score = report->ScoreData;
  const Array<int> counts = score.GetEvaluationCounts();
  const int noteCount = LiveCalculator::GetTotalNoteCount(Charts, report->IsSimpleMode);
  // Comes before the sums below, which rely on no count being negative.
  Require(IsPossibleScore(score, Charts, report->IsSimpleMode, deckPower, noteMultiplier));
  // Each touch that judged a note left one entry, and a note judged otherwise (held, or played by an assist) none.
  const int touches = report->Logs.Count() / TapLog::EntrySize;
  // Refuses an entry cut short as well as too many of them: if the first five counts add up to
  // 200, a log of 201 touches fails.
  Require(report->Logs.Count() % TapLog::EntrySize == 0 && touches <= counts.Take(5).Sum());
  // The live's clock only runs forward, and the log follows it.
  const Array<float> times = TapLog::Times(report->Logs);
  // Equal times pass, since two touches can fall on the same moment.
  for (int i = 1; i < times.Count(); ++i) Require(times[i - 1] <= times[i]);
  // A tap, a scratch and the start of a hold or a stop are judged by a touch, which leaves its entry; a note judged by
  // holding or by the slider leaves none, and in simple mode a scratch may have become the end of a stop.
  if (!notes.IsEmpty() && notes.All([](const auto& chart) { return static_cast<bool>(chart); })) {
    // Reached only with the notes of every song at hand. One unreadable chart leaves out all the
    // checks in this block, as its untouched notes could not be counted.
    const bool isSimple = report->IsSimpleMode;
    // Where a medley's sections cannot be laid out, the whole songs bound what was held rather than touched.
    std::optional<LiveTimeline> medley;
    bool isLaidOut = true;
    try {
      medley = MedleyOf(Charts);
    } catch (const Error&) {
      isLaidOut = false;
    }
    int untouched = 0;
    for (int i = 0; i < notes.Count(); ++i) {
      untouched += PlayedNotes(notes[i], medley, i).Count([&](const Ref<NoteData>& note) {
        return IsJudgedWithoutATouch(note->Type) || (isSimple && note->IsScratch());
      });
    }
    // If the first five counts add up to 500 and 120 notes need no touch, at least 380 entries
    // must be there. With the upper bound above, the log then has to hold 380 to 500.
    Require(touches >= counts.Take(5).Sum() - untouched);
    // Each entry fired a note of its own, in a lane that the touch reached and near enough to its time, and no better
    // than that nearness allows.
    if (isLaidOut)
      Require(TapJudgement::Supports(report->Logs, TouchableNotesOf(medley, notes, isSimple), counts, isSimple));
  }

  const bool isAssisted = start.AssistStatus != 0 || report->IsSimpleMode;
  ClearRank = LiveCalculator::CalculateClearRank(score.Hp, score.MaxCombo, noteCount, counts, isAssisted);
  ScoreRank = LiveCalculator::GetScoreRank(score.Score, Charts);
  ComboRank = Charts.Count() > 1 ? LiveCalculator::GetComboRank(score.MaxCombo, Charts, report->IsSimpleMode)
                                 : LiveCalculator::GetComboRank(score.MaxCombo, Charts.First(), report->IsSimpleMode);
  // The note count is asked for again with false, so a play in simple mode is also measured
  // against the notes of the full charts, unlike the ranks above.
  TechnicalScore = LiveCalculator::CalculateTechnicalScore(counts, LiveCalculator::GetTotalNoteCount(Charts, false),
                                                           (start.AssistStatus & NoSpeedChangesAssist) != 0);
}

bool IsPossibleScore(const ScoreData& score, const Array<Ref<ChartMaster>>& charts, bool isSimpleMode, int deckPower,
                     float noteMultiplier) {
  const Array<int> counts = score.GetEvaluationCounts();
  const int noteCount = LiveCalculator::GetTotalNoteCount(charts, isSimpleMode);
  const auto isPossible = [noteCount](int count) { return 0 <= count && count <= noteCount; };
  // The counts must fit together as well as singly: with 300 notes, 250, 40 and 10 pass, while
  // 250, 40 and 11 do not. The maximum score is worked out last, so GetMaxScore is never given
  // counts that failed these tests.
  return score.Score >= 0 && isPossible(score.MaxCombo) && counts.All(isPossible) && counts.Sum() <= noteCount &&
         score.Score <= LiveCalculator::GetMaxScore(deckPower, charts, counts, isSimpleMode, noteMultiplier);
}

// A file that is absent and one that cannot be decoded both give null, so callers have one case to
// handle. The file is read and decoded anew on each call.
Ref<ChartData> ReadChartNotes(Call& call, int chartId) {
  const std::string path = call.Host.Options.ContentFolder + "/download/" + ChartData::GetPath(chartId);
  if (!FileExists(path)) return nullptr;
  try {
    return MessagePack::Deserialize<Ref<ChartData>>(Bytes::From(ReadFile(path)));
  } catch (const Error&) {
    return nullptr;
  }
}

Array<Ref<ChartData>> ReadChartNotes(Call& call, const LiveStartRequest& start) {
  // A chart that cannot be read keeps its place as null, so that an index means the same song here
  // as in the request.
  return start.ChartIds().Select([&](int chartId) { return ReadChartNotes(call, chartId); });
}

Array<float> NoteTimesOf(Call& call, const Array<int>& chartIds) {
  const Array<Ref<ChartData>> notes = chartIds.Select([&](int chartId) { return ReadChartNotes(call, chartId); });
  const Array<Ref<ChartMaster>> charts = chartIds.Select([](int id) { return ChartMaster::GetOrDefault(id); });
  // All or nothing: without the notes of one song the list would be short, and the caller could
  // not tell.
  if (notes.IsEmpty() || notes.Contains(nullptr) || charts.Contains(nullptr)) return {};
  std::optional<LiveTimeline> medley;
  try {
    medley = MedleyOf(charts);
  } catch (const Error&) {
    return {};
  }
  // A medley's clock starts where its first section fades in.
  const float start = medley ? medley->Sections().First()->FadeStartTime() + medley->TimeCorrections().First() : 0;
  // If that start is 30.5, a note at 42 on the live's clock is listed as 11.5. For a single song
  // the start is 0 and the times stay as the chart has them.
  Array<float> times;
  for (int i = 0; i < notes.Count(); ++i) {
    for (const Ref<NoteData>& note : PlayedNotes(notes[i], medley, i))
      times.Add((medley ? medley->ToLiveTime(i, note->Time) : note->Time) - start);
  }
  // The times were gathered song by song; sorting makes them one rising sequence, whatever order
  // the charts list their notes in.
  return times.Order();
}

// An upper bound, not a forecast: what depends on the course of the live is taken at its best.
// Power, skills and fever are returned apart, so that a caller can raise or combine them for its
// kind of live.
DeckCeiling CeilingOf(const UserResponse& user, const Deck& deck) {
  // An item that the masters cannot tell the effect of brings nothing.
  const Array<Ref<ClubItem>> clubItems = user.ClubItems().Values().Where(
      [](const Ref<ClubItem>& item) { return item && ClubItemMaster::GetOrDefault(item->Id) && item->GetDetail(); });
  DeckCeiling ceiling;
  ceiling.Power = deck.GetParameterDetail(user, nullptr, nullptr, clubItems).Total;
  // The highest power wins, whichever event it belongs to: a plain total of 200000 with 215000 and
  // 230000 for two running events gives 230000.
  for (const auto& event : EventMaster::Where([](const auto& event) { return event->IsValidTerm(); })) {
    ceiling.Power = std::max(ceiling.Power, deck.GetParameterDetailForEvent(user, event, nullptr, clubItems).Total);
  }

  const Array<int> mainCardIds = deck.MainCardIds();
  // Percentages add up over the cards, as if all skills ran at once: one card with 30 and 5 and
  // another with 20 make 55, a factor of 1.55 below.
  int skillPercent = 0;
  Map<PassiveSkillType, float> passives;
  for (const int cardId : deck.CardIds) {
    const Ref<Card> card = user.Cards().GetValueOrDefault(cardId);
    // A place whose card the user does not own adds neither a skill nor a passive.
    if (!card) continue;
    const auto master = card->Master();
    // A skill that overwrites the card's own is counted in its place, not on top of it.
    const auto overwrite = card->OverwriteParameter ? card->OverwriteParameter->SkillId : std::nullopt;
    if (const auto skill = SkillMaster::GetOrDefault(overwrite.value_or(master->SkillParameterPrimaryKey))) {
      skillPercent += std::max(skill->GetScoreUpRate(mainCardIds), 0) + std::max(skill->PerfectScoreUpRate, 0);
    }
    if (const auto passive = PassiveSkillMaster::GetOrDefault(master->PassiveSkillPrimaryKey)) {
      // Passives of one type do not add up; the strongest counts, so 0.1 and 0.15 leave 0.15.
      float& strongest = passives.GetOrAdd(passive->Type);
      // Either end of the range can be the greater one, so both are compared. A negative SubValue
      // is left out instead of lowering the bound.
      strongest =
          std::max(strongest, std::max(passive->MaxValue, passive->MinValue) + std::max(passive->SubValue, 0.0f));
    }
  }
  // A type that no card brings reads as 0, which leaves its factor below at 1.
  const auto passive = [&](PassiveSkillType type) { return passives.GetValueOrDefault(type); };
  const float passiveScore =
      1 + passive(PassiveSkillType::ScoreUpWithDamage) + passive(PassiveSkillType::SupportableScoreUp);
  const float byHand = 1 + passive(PassiveSkillType::ManualScoreUp);
  const float byAssist = (1 + passive(PassiveSkillType::AutoScoreUp)) * LiveCalculator::AssistScoreMultiplier;
  // The hand and the assist are alternatives, so the better factor is taken instead of their
  // product. With ManualScoreUp at 0.2 and no AutoScoreUp, 1.2 is compared with the bare
  // AssistScoreMultiplier.
  ceiling.PassiveMultiplier = passiveScore * std::max(byHand, byAssist);
  // The passives are already in this product: 55 percent of skills and a PassiveMultiplier of 1.2
  // give 1.86. Multiplying by PassiveMultiplier again would count them twice.
  ceiling.NoteMultiplier = (1 + 0.01f * static_cast<float>(skillPercent)) * ceiling.PassiveMultiplier;
  // Stays out of NoteMultiplier, so that a caller applies it only to a live that has a fever.
  ceiling.FeverMultiplier = LiveCalculator::MaxFeverMultiplier * (1 + passive(PassiveSkillType::FeverBonus));
  return ceiling;
}

// Bounds a bare list of cards that need not be a saved deck. Skills and fever come from CeilingOf
// over a temporary deck; power is the greater of that deck's and the members' total with the
// mode's bonus.
DeckCeiling AllStarCeiling(const UserResponse& user, const Array<int>& cardIds,
                           const Ref<IParameterBonusMaster>& modeBonus) {
  Array<DeckParameterDetail::Member> members;
  for (const int cardId : cardIds) {
    if (const auto card = user.Cards().GetValueOrDefault(cardId))
      members.Add({card->Master(), card->GetParameters(user.GetParameterRawLevels(card->CharacterId()))});
  }
  const Array<Ref<ClubItemDetailMaster>> items =
      user.ClubItems()
          .Values()
          .Select([](const auto& item) { return item ? item->GetDetail() : nullptr; })
          .Where([](const auto& detail) { return detail != nullptr; });
  Deck deck;
  // An id of 0 is an empty place and is dropped before the deck is measured.
  deck.CardIds = cardIds.Where([](int id) { return id != 0; });
  DeckCeiling ceiling = CeilingOf(user, deck);
  ceiling.Power = std::max(ceiling.Power, DeckParameterDetail(members, items, nullptr, modeBonus).Total);
  return ceiling;
}

Map<int, Ref<ClearInfo>> RecordPlay(const Account& account, const JudgedPlay& play) {
  Map<int, Ref<ClearInfo>> records;
  // A chart that a medley plays twice is recorded once, so its clear count rises by one.
  for (const auto& chart : play.Charts.Distinct()) {
    const Ref<ClearInfo> before = account.User()->ChartClearInfos.GetValueOrDefault(chart->Id);
    // The copy keeps the earlier record unchanged, because the goals below are found by comparing
    // the two. On a first play there is no earlier record and it stays null.
    const Ref<ClearInfo> after = before ? Clone(before) : New<ClearInfo>();
    if (play.IsCleared()) ++after->ClearCount;
    // A medley's score and combo span several songs and belong to no single chart, so a medley
    // only adds to the clear counts.
    if (play.Charts.Count() == 1) MergeScores(*after, play);

    for (const auto& [goal, state] : chart->GetAchieves(before, after)) {
      // Pays a goal only in the play that completes it; one that was complete before is in another
      // state and is passed over.
      if (state != AchieveState::JustComplete) continue;
      Grant(account, RewardCategory::Stock, goal->RewardStockPrimaryKey, goal->RewardAmount);
    }
    // Stored after a failed play too, with the clear count unchanged, so the chart has a record
    // from its first play on. The account and the answer share the same object.
    account.User()->ChartClearInfos.Set(chart->Id, records.Add(chart->Id, after));
  }
  return records;
}

// A song counts once, with the best solo score among its charts: 700000 on one and 900000 on
// another enter as 900000. Only then are the best songs picked, so one song cannot fill several
// places of the sample.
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

// A combined rating pools the charts of its singles before picking the best. With MusicNumber 3,
// values of 50 and 40 in one single and 45 and 10 in another give 50 + 45 + 40 = 135.
int RatingValue(const Account& account, const Ref<RatingMaster>& rating) {
  const auto singles = rating->IsSingle() ? Array<Ref<RatingMaster>>{rating} : rating->IncludingRatings();
  const auto values = singles.SelectMany(
      [&](const auto& single) { return single->GetChartValues(account.User()->ChartClearInfos).Values(); });
  return values.OrderDescending().Take(rating->MusicNumber).Sum();
}

void KeepRatingScores(const Account& account) {
  const auto& records = account.User()->ChartClearInfos;
  for (const auto& rating : RatingMaster::GetOpenRating()) {
    // A combined rating has no scores of its own to keep; its value is drawn from its singles.
    if (!rating->IsSingle()) continue;
    Map<int, int> scores;
    for (const int chartId : rating->GetChartValues(records).Keys())
      scores.Add(chartId, records.GetValueOrDefault(chartId)->SoloScore);
    // Replaces the whole map of this rating, so a chart that no longer counts does not linger from
    // an earlier call.
    account.Get<RatingScores>()->ByRating.Set(rating->Id, scores);
  }
}

// Goes through every open rating and returns only what this call paid, so a call that reaches no
// new step returns an empty list.
Array<Ref<Reward>> GrantRatingRewards(const Account& account) {
  Array<Ref<Reward>> rewards;
  for (const auto& rating : RatingMaster::GetOpenRating()) {
    const int value = RatingValue(account, rating);
    for (const auto& step : rating->GetRewards()) {
      // Where rewards vary by mileage, only the steps of the account's present rank are
      // considered, and those of other ranks are not marked as paid.
      if (rating->VaryByMileage && step->MileageRank != CurrentMileageRank(account)) continue;
      // The order matters: Add runs only once the rating is high enough, and returns false for a
      // step already paid. At a value of 1200, a step at 1000 is noted and paid, while one at 1500
      // stays open for later.
      if (value < step->RequireRating || !account.Get<PaidRatingRewards>()->Ids.Add(step->Id)) continue;
      if (const auto reward = RewardMaster::GetOrDefault(step->RewardPrimaryKey))
        Grant(account, rewards.Add(reward->ToReward()));
    }
  }
  return rewards;
}

HANDLE(ILiveService, GetRatingAsync, int ratingId) {
  // A rating with no kept scores is answered with an empty map under its id, not with a missing
  // entry.
  return Map<int, Map<int, int>>{{ratingId, call.Me().Get<RatingScores>()->ByRating.GetValueOrDefault(ratingId)}};
}

}  // namespace DevServer
