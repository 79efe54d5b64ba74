// A rave is decided here, all of it, when it starts: the client plays the answer back and sends nothing more.

#include <map>
#include <mutex>

#include "devserver/accounts/rewards.h"
#include "devserver/accounts/stamina.h"
#include "devserver/events/event_schedule.h"
#include "devserver/events/event_standings.h"
#include "devserver/events/rave_players.h"
#include "devserver/frame/handlers.h"
#include "engine/core/random.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/items/stamina_master.h"
#include "game/masters/items/stock_master.h"
#include "shared/logic/event_rave.h"
#include "shared/logic/stamina_manager.h"

namespace DevServer {
namespace {

/// Opponents are measured against what the player brings, so that every rave is a contest; a club's own
/// characters by their score rate, other players within a spread of it.
constexpr int LeastMeasure = 300'000;

// Returns 0 when the event has no such aggregation, and the callers use that 0 as a condition to
// skip the standing.
int AggregationIdOf(const EventMaster& event, EventAggregationType type) {
  const auto aggregation = event.GetAggregationOrDefault(type);
  return aggregation ? aggregation->Id : 0;
}

/// One side's turn on song `index`: the trends matched and the penalties taken.
Ref<EventRavePlayTurn> TurnOf(const Array<int>& musicIds, int index, int opponentMusicId, const Array<Ref<Card>>& cards,
                              const IParameterCalculable* owner, const EventRaveShiftMaster& shift,
                              const Array<int>& lastMusicIds) {
  const auto turn = New<EventRavePlayTurn>();
  turn->MusicId = musicIds[index];
  turn->MusicTrendGroupIds = EventRave::MatchingMusicTrendGroups(turn->MusicId, MusicTrendsOf(shift));
  // Only the songs before this one are searched, so the first use of a song goes free: with songs
  // 5, 8, 5 just the third turn takes this penalty. The three penalties are tested separately and
  // one turn can take them all.
  if (musicIds.Take(index).Contains(turn->MusicId)) turn->PlayerSameSelectPenalty = EventRave::SameSelectPenalty;
  if (turn->MusicId == opponentMusicId) turn->AllSameSelectPenalty = EventRave::AllSameSelectPenalty;
  if (lastMusicIds.Contains(turn->MusicId)) turn->RepeatPenalty = EventRave::RepeatPenalty;
  // The deck is one flat list with four cards to a song, so song 1 plays slots 4 to 7.
  const auto unit = cards.Skip(index * 4).Take(4);
  const auto trends = MemberTrendsOf(shift);
  for (int slot = 0; slot < unit.Count(); ++slot) {
    // An empty slot is passed over without renumbering the rest: the keys of `MemberTrendIds` stay
    // positions 0 to 3 within this unit.
    if (!unit[slot]) continue;
    const auto matched = EventRave::MatchingMemberTrends(*unit[slot], trends, owner);
    if (matched.Any()) turn->MemberTrendIds.Add(slot, matched);
  }
  turn->DeckPowerScore = EventRave::DeckPowerScore(unit, owner);
  return turn;
}

int OpponentScore(const EventRavePlayTarget& target, int measure, RandomSource& chance) {
  double rate = chance.Range(0.85f, 1.08f);
  // A negative id marks a club's own character, whose row has the same number without the sign.
  // When no such row exists, the spread for other players stays in force.
  if (target.Id < 0) {
    if (const auto npc = EventRaveNPCMaster::GetOrDefault(static_cast<int>(-target.Id)))
      rate = npc->ScoreRate / 100.0 * chance.Range(0.95f, 1.1f);
  }
  return static_cast<int>(std::max(measure, LeastMeasure) * rate);
}

Ref<Reward> DropOf(RewardCategory category, int id, int num) { return Reward::Create(category, id, num); }

/// Pays the club's audience rewards that its audience has reached since they were last paid; each once.
void PayAudienceRewards(const Account& me, const EventMaster& event, int clubId, int audience) {
  const auto aggregation = event.GetAggregationOrDefault(EventAggregationType::EngineSpecific);
  const auto club = EventRaveClubMaster::GetOrDefault(clubId);
  // Leaving here does not move the paid mark, so rewards that could not be looked up remain owed.
  if (!aggregation || !club) return;
  // A reference into the stored record: the assignment at the end is what saves the new mark.
  int& paid = me.Get<RaveAudiences>()->PaidUpTo.GetOrAdd(event.Id).GetOrAdd(clubId);
  for (const auto& row : aggregation->GetEventRavePointRewardMasters(club)) {
    // Pays the rows above the old mark up to and including the new audience. With 100 paid and an
    // audience of 250, a row at 200 is paid, while rows at 100 and 300 are not.
    if (paid < row->RequiredPoint && row->RequiredPoint <= audience) Grant(me, row->ToReward());
  }
  paid = std::max(paid, audience);
}

}  // namespace

// The request is checked against the stored deck, recordings and offers before anything is spent.
// The turns come next, since the audience is computed from them, then points and rewards, and last
// the marks that close this rave.
HANDLE(IEventRaveService, PlayRaveAsync, Ref<EventRavePlayRequest> request) {
  const Account me = call.Me();
  Require(request != nullptr);
  const auto event = RaveEventOf(call, request->EventId, /*toPlay=*/true);
  const auto shift = CurrentShift(call.Now());
  // The client must name the shift that is running now, so a request prepared before a change of
  // shift is refused, as is a shift without a club.
  Require(shift && shift->Id == request->ShiftId && shift->ClubId == request->ClubId && shift->ClubId != 0,
          ApiStatusCode::TermsNotValid);
  const auto player = me.Get<RavePlayer>();
  const auto user = me.User();

  // The deck as it is stored, whole, of cards still held; a song for each unit deck, every one recorded.
  Require(request->DeckId == RaveDeckId, ApiStatusCode::DataError);
  const Array<int> cardIds = player->MemberDeck;
  const auto cards = DeckCards(me, cardIds);
  Require(cards.Count() == EventRaveData::TotalDeckCount && cards.All([](const auto& card) { return card != nullptr; }),
          ApiStatusCode::MainDeckSettingNotCorrect);
  const auto recordings = player->Recordings.GetValueOrDefault(request->EventId);
  Require(request->MusicIds.Count() == EventRaveData::RaveMusicCount &&
              request->MusicIds.All([&](int id) { return recordings.ContainsKey(id); }),
          ApiStatusCode::DataError);
  // Only an opponent offered in this shift, and only once: a second start against it is refused.
  const auto offered = player->Targets.GetValueOrDefault(shift->Id);
  const auto target = offered.FirstOrDefault([&](const auto& each) { return each->Id == request->TargetId; });
  Require(target != nullptr, ApiStatusCode::DataError);
  const int most = StaminaManager::GetStaminaMaxAllowCount(StaminaCategory::RavePoint);
  // One point can be spent even where the allowed count comes out below 1.
  Require(1 <= request->StaminaUseCount && request->StaminaUseCount <= std::max(most, 1), ApiStatusCode::DataError);

  const auto result = New<EventRavePlayResult>();
  result->Staminas.Add(StaminaCategory::RavePoint,
                       SpendStamina(me, StaminaCategory::RavePoint, request->StaminaUseCount));
  result->RavePointUseCount = request->StaminaUseCount;

  const int played = player->RavesPlayed.GetValueOrDefault(shift->Id);
  // The seed is built from the player, the shift and the raves already played in it, so the same
  // state repeats the same opponent scores, and the count raised at the end changes them for the
  // next rave.
  RandomSource chance(static_cast<std::uint64_t>(me.Id()) * 2654435761u + shift->Id * 7919 + played * 31 + 5);
  // Kept by shift, so the first rave of a shift has no repeat penalty.
  const Array<int> lastMusicIds = player->LastMusicIds.GetValueOrDefault(shift->Id);
  // A shorter list is padded with song 0, because `TurnOf` indexes it for every song of the rave.
  Array<int> targetMusicIds = target->MusicIds;
  while (targetMusicIds.Count() < EventRaveData::RaveMusicCount) targetMusicIds.Add(0);
  for (int song = 0; song < EventRaveData::RaveMusicCount; ++song) {
    const auto mine = TurnOf(request->MusicIds, song, targetMusicIds[song], cards, user.Get(), *shift, lastMusicIds);
    // `At` relies on the earlier check that each requested song has a recording.
    const int recorded = recordings.At(mine->MusicId)->Score;
    mine->RecordingScore = EventRaveRecordingBonusCardMaster::GetRecordingBonusTotalEffectValue(recorded, cardIds);
    const auto theirs =
        TurnOf(targetMusicIds, song, request->MusicIds[song], target->DeckCards, nullptr, *shift, Array<int>());
    // Measured against the recording before the deck's bonus is applied, so bonus cards do not
    // make the opponent stronger.
    theirs->RecordingScore = OpponentScore(*target, recorded, chance);
    result->UserTurns.Add(mine);
    result->NPCTurns.Add(theirs);
  }

  // The flyer spends one of its count for each rave point, and adds to all that the rave brings.
  const bool flyer = player->RemainBoostBonusCount > 0;
  // With 2 left and 3 points spent, 2 are used and none remain. `flyer` was read before the
  // subtraction, so this rave still gets the bonus in full.
  result->BoostBonusUseCount = std::min(player->RemainBoostBonusCount, request->StaminaUseCount);
  player->RemainBoostBonusCount -= result->BoostBonusUseCount;
  result->RemainBoostBonusCount = player->RemainBoostBonusCount;
  const int flyerBonus = GetValue(CommonValueType::EventRaveFlyerBonusRate);
  const auto audience = EventRave::Audience(*result, request->StaminaUseCount, flyer, flyerBonus);

  int& clubAudience = me.Get<RaveAudiences>()->Counts.GetOrAdd(event->Id).GetOrAdd(shift->ClubId);
  clubAudience = EventRave::SaturatingSum(clubAudience, audience->AddCount);
  // The club's running total for this player, whereas the standings below receive only what this
  // rave added.
  audience->CurrentCount = clubAudience;
  PayAudienceRewards(me, *event, shift->ClubId, clubAudience);
  if (const int main = AggregationIdOf(*event, EventAggregationType::MainAddPoint))
    AddEventPoints(me, main, EventRank::MainNumber, audience->AddCount);
  if (const int challenger = AggregationIdOf(*event, EventAggregationType::EngineSpecific))
    AddEventPoints(me, challenger, shift->ClubId, audience->AddCount);
  // Kept in a variable because the rank lookup further down needs the same id.
  const int shiftAggregation = AggregationIdOf(*event, EventAggregationType::RaveShiftPoint);
  if (shiftAggregation) AddEventPoints(me, shiftAggregation, shift->Id, audience->AddCount);

  int won = 0;
  // A status of 0 counts as won too.
  for (int song = 0; song < EventRaveData::RaveMusicCount; ++song)
    if (RaveScore(*result, song).ResultStatus() >= 0) ++won;
  // Multiplied before dividing, as the bonus is in thousandths: 3 points with a bonus of 500 give
  // 30 * 1500 / 1000 = 45 coins. Fractions are dropped, so 1 point with a bonus of 50 still gives
  // 10.
  const int coins = 10 * request->StaminaUseCount * (flyer ? 1000 + flyerBonus : 1000) / 1000;
  result->DropRewards.Add(DropOf(RewardCategory::Stock, StockMaster::CoinId, coins));
  if (EventRave::IsWin(won)) {
    if (const auto drink = StockMaster::FirstOrDefault(
            [](const auto& stock) { return stock->Category == StockCategory::RavePointRecovery; }))
      result->DropRewards.Add(DropOf(RewardCategory::Stock, drink->Id, 1));
  }
  for (const auto& reward : result->DropRewards) Grant(me, reward);

  // Read after the points were added, so that the ranks include this rave.
  result->Ranks = EventRanksOf(me, *event);
  // The total lists the point rewards reached since they were last listed; the event top does not list them again.
  result->LastRewardRequiredPoints = AnnounceRewards(me, *event);
  if (const auto* rank = result->Ranks.Find({shiftAggregation, shift->Id})) audience->Rank = (*rank)->Rank;
  result->Audience = audience;
  // Taken after the stamina, rewards and drops have been handled, so it must stay below all of
  // them.
  result->Inventory = me.Changes();

  player->RavesPlayed.Set(shift->Id, played + 1);
  player->LastMusicIds.Set(shift->Id, request->MusicIds);
  // Removing the offer is what makes a second start against the same opponent fail the target
  // check above.
  player->Targets.Remove(shift->Id);
  return result;
}

HANDLE(IEventRaveService, GetRankingAsync, int eventId) {
  const Account me = call.Me();
  const auto event = RaveEventOf(call, eventId, /*toPlay=*/false);
  // No ranking is given out while the event's results are being counted.
  Require(TermAt(*event, call.Now()) != EventTerm::Counting, ApiStatusCode::TermsNotValid);
  const auto ranking = New<EventRaveRanking>();
  if (const int main = AggregationIdOf(*event, EventAggregationType::MainAddPoint))
    ranking->SplitRanking = {main, RankingInfoOf(me, main, EventRank::MainNumber)};
  if (const int challenger = AggregationIdOf(*event, EventAggregationType::EngineSpecific)) {
    // All clubs share one aggregation and are told apart by the club id as the number within it.
    for (const auto& club : EventRaveClubMaster::GetList())
      ranking->ChallengerRanking.Add({challenger, club->Id}, RankingInfoOf(me, challenger, club->Id));
  }
  // The shift now, or the last that has begun.
  const auto shift = EventRaveShiftMaster::LastOrDefault([&](const auto& row) { return row->StartDate <= call.Now(); });
  // Before the first shift has begun there is no row to rank, and the shift ranking is left unset.
  if (const int shiftAggregation = AggregationIdOf(*event, EventAggregationType::RaveShiftPoint);
      shiftAggregation && shift)
    ranking->ShiftRanking = {shiftAggregation, RankingInfoOf(me, shiftAggregation, shift->Id)};
  return ranking;
}

// The raves decided for the player since a mark, for journeys that close the game at a random moment of one.
CONTROL_COMMAND(CountRavePlays, "rave-plays [mark]") {
  if (arguments.Any() && arguments[0] != "mark") throw ArgumentError("The count can only be marked.");
  const Account account = call.LastSignedIn();
  int plays = 0;
  // The stored counts are by shift, so they are summed to keep the figure rising across a change
  // of shift.
  for (const auto& [shiftId, count] : account.Get<RavePlayer>()->RavesPlayed) plays += count;
  static std::mutex guard;
  // Held in the process and not in the player's record, so marks are gone after a restart.
  static std::map<std::int64_t, int> marks;
  const std::lock_guard lock(guard);
  // Marking at 12 raves answers 0, and a later call at 15 answers 3. An account never marked gets
  // a mark of 0 from the lookup below, and so its full count.
  if (arguments.Any()) marks[account.Id()] = plays;
  return std::to_string(plays - marks[account.Id()]);
}

}  // namespace DevServer
