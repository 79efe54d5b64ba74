#include "devserver/challenges/championships.h"
#include "devserver/characters/character_missions.h"
#include "devserver/club/guest_book.h"
#include "devserver/events/event_standings.h"
#include "devserver/events/growth_runs.h"
#include "devserver/events/rave_players.h"
#include "devserver/frame/handlers.h"
#include "devserver/frame/server.h"
#include "devserver/friends/friendships.h"
#include "devserver/live/live_earnings.h"
#include "devserver/live/live_plays.h"
#include "devserver/live/live_records.h"
#include "devserver/missions/mission_progress.h"
#include "engine/core/random.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "shared/logic/live_calculator.h"
#include "shared/logic/music_recommend_handler.h"
#include "shared/services/live_service.h"
#include "shared/services/user_response.h"

namespace DevServer {
namespace {

constexpr int UnplayedSongReasonId = 1;

/// One song that the account has never played, in any mode, if there is any. The client fills up the list.
Array<Ref<RecommendMusicInfo>> Recommend(const Account& account, const JudgedPlay& play) {
  const auto reason = MusicRecommendMaster::GetOrDefault(UnplayedSongReasonId);
  if (!reason || play.Report->DisableMusicRecommend || play.Charts.Count() > 1) return {};

  Set<int> passedOver = ChampionshipSongs(account);
  passedOver.Add(MusicMaster::LessonId);
  for (const int chartId : account.User()->ChartClearInfos.Keys())
    passedOver.Add(ChartMaster::Get(chartId)->MusicPrimaryKey);
  const auto charts = MusicRecommendHandler::GetTargetCharts(play.Charts.First(), passedOver,
                                                             account.CurrentCall().Now(), play.Report->IsFairUse);
  if (charts.IsEmpty()) return {};

  const Ref<MusicMaster> music = Random::Pick(charts)->Music();
  const auto info = New<RecommendMusicInfo>();
  info->MusicId = music->Id;
  info->Reason = Format(reason->Description, music->UnitName());
  info->ReasonId = reason->Id;
  return {info};
}

/// What a guest book keeps of the play.
Ref<ClearInfo> ResultOf(const JudgedPlay& play) {
  const auto result = New<ClearInfo>();
  result->Score = result->SoloScore = play.Report->ScoreData.Score;
  result->TechnicalScore = play.TechnicalScore;
  result->MaxCombo = play.Report->ScoreData.MaxCombo;
  result->ClearRank = play.ClearRank;
  result->ScoreRank = play.ScoreRank;
  result->ComboRank = play.ComboRank;
  return result;
}

/// Each other member of the room's play, as the player stands with them.
Map<std::int64_t, LiveFriendStatus> FriendStatusesOf(Call& call, const Account& me,
                                                     const Array<std::int64_t>& members) {
  Map<std::int64_t, LiveFriendStatus> statuses;
  for (const std::int64_t memberId : members) {
    if (memberId == me.Id()) continue;
    if (const auto other = call.FindAccount(memberId)) statuses.Set(memberId, LiveFriendStatusWith(me, *other));
  }
  return statuses;
}

/// The deck that a play is held to: the members of a growth battle are no deck of the player's, so the main one stands
/// in.
int EarningDeckOf(const Account& account, const LiveStartRequest& start) {
  return GrowthBattlePower(account, start) ? account.User()->MainDeckId : start.DeckId;
}

}  // namespace

DeckCeiling PlayCeiling(const Account& account, const LiveStartRequest& start, bool isRoomPlay) {
  const auto growthPower = GrowthBattlePower(account, start);
  const Ref<Deck> deck = account.User()->UserDecks.GetValueOrDefault(EarningDeckOf(account, start));
  Require(deck != nullptr);
  // The bonuses of an event's own lives are the event's to judge; any other live is held to what its deck can score,
  // and a growth battle to what the run's members can. A room's live has a fever as well.
  DeckCeiling ceiling = CeilingOf(*account.User(), *deck);
  if (growthPower) ceiling.Power = std::max(ceiling.Power, *growthPower);
  ceiling.NoteMultiplier = start.EventAggregationId() != 0 ? LiveCalculator::MaxScoreMultiplier
                           : isRoomPlay                    ? ceiling.NoteMultiplier * ceiling.FeverMultiplier
                                                           : ceiling.NoteMultiplier;
  return ceiling;
}

JudgedPlay JudgeFinish(Call& call, const Account& account, const LiveStartRequest& start,
                       const Ref<LiveFinishRequest>& report, bool isRoomPlay) {
  const DeckCeiling ceiling = PlayCeiling(account, start, isRoomPlay);
  return JudgedPlay(start, report, ceiling.Power, ceiling.NoteMultiplier, ReadChartNotes(call, start));
}

HANDLE(ILiveService, FinishAsync, Ref<LiveFinishRequest> request) {
  const Account me = call.Me();
  Require(request != nullptr);
  const Ref<StartedLive> started = EndLive(me, request->PlayIdx);
  const Ref<LiveStartRequest> start = started->Request;
  const Array<std::int64_t>* roomMembers = call.Host.Transient<RoomPlays>().MembersByPlay.Find(request->PlayIdx);
  const bool isGrowthBattle = GrowthBattlePower(me, *start).has_value();
  const int deckId = EarningDeckOf(me, *start);
  const JudgedPlay play = JudgeFinish(call, me, *start, request, roomMembers != nullptr);

  const auto result = New<LiveResult>();
  // A growth battle's score is the run's: the song's records, its rewards and the rating stay as they were.
  if (!isGrowthBattle) {
    result->ClearInfos = RecordPlay(me, play);
    me.User()->Profile->HighScoreRating = result->HighScoreRating = TotalRating(me);
    KeepRatingScores(me);
    result->HighScoreRatingRewards = GrantRatingRewards(me);
  }

  // A rehearsal has cost nothing, and earns the least. A battle's cards are the members who fought it.
  const int spent = PaidTimes(*start);
  const ScoreRank rank = spent > 0 ? play.ScoreRank : ScoreRank::D;
  if (isGrowthBattle) {
    const Array<int> members = GrowthBattleMemberIds(me, *start);
    GrantLiveEarnings(me, members, rank, std::max(spent, 1), *result);
    CountCharacterMissions(me, members);
  } else {
    GrantLiveEarnings(me, deckId, rank, std::max(spent, 1), *result);
    CountCharacterMissions(me, deckId);
  }
  CountLiveMissions(me, play);
  KeepBoothPlay(me, *start, request->PlayIdx, ResultOf(play));

  TutorialPhase& phase = me.User()->TutorialPhase;
  if (phase != TutorialPhase::None) phase = std::max(phase, TutorialPhase::FinishLive);
  result->EventAggregationId = start->EventAggregationId();
  SettleGrowthBattle(me, *start, play.Report->ScoreData.Score);
  EarnEventPoints(me, *start, started->StartedAt, play.Report->ScoreData.Score, spent, *result);
  KeepRaveRecording(me, *start, *play.Report, roomMembers != nullptr, *result);
  result->RecommendMusics = Recommend(me, play);
  if (roomMembers) result->FriendStatuses = FriendStatusesOf(call, me, *roomMembers);
  // The staminas after the live: the voltage that its finish took, and any that a level gained brought back.
  result->Staminas.Set(StaminaCategory::Voltage, me.User()->Staminas[StaminaCategory::Voltage]);
  result->Inventory = me.Changes();
  return result;
}

}  // namespace DevServer
