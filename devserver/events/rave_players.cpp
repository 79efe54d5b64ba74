// The player's side of a rave event: the tutorial, recordings, the member deck, flyers, and the shifts with their
// trends and opponents.

#include "devserver/events/rave_players.h"

#include "devserver/accounts/rewards.h"
#include "devserver/events/event_schedule.h"
#include "devserver/events/event_standings.h"
#include "devserver/frame/handlers.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/characters/unit_master.h"
#include "shared/logic/event_rave.h"
#include "shared/logic/stamina_manager.h"

namespace DevServer {

DEFINE_RECORD(RavePlayer);

namespace {

/// How many players of the club a shift offers beside its own characters.
constexpr int OfferedPlayers = 3;

/// The phases in the order that a player passes through them.
int OrderOf(RaveTutorialPhase phase) {
  switch (phase) {
    case RaveTutorialPhase::Start: return 0;
    case RaveTutorialPhase::IsRecording: return 1;
    case RaveTutorialPhase::Completed: return 2;
  }
  return 0;
}

RaveTutorialPhase PhaseOf(const Account& account, int eventId) {
  return account.Get<RavePlayer>()->Phases.GetValueOrDefault(eventId, RaveTutorialPhase::Start);
}

/// A phase moves only forward; asking for one already passed changes nothing.
void AdvancePhase(const Account& account, int eventId, RaveTutorialPhase phase) {
  auto& phases = account.Get<RavePlayer>()->Phases;
  if (OrderOf(phase) > OrderOf(PhaseOf(account, eventId))) phases.Set(eventId, phase);
}

Ref<EventMaster> CurrentRaveEvent(const Call& call) {
  const auto event = CurrentEvent(call);
  Require(event && event->Type == EventType::Rave, ApiStatusCode::TermsNotValid);
  return event;
}

/// Songs that have charts: those that a recording can be made of and an opponent can bring.
Array<int> PlayableMusicIds() {
  return ChartMaster::GetList().Select([](const auto& chart) { return chart->MusicPrimaryKey; }).Distinct().OrderBy(
      [](int id) { return id; });
}

/// The songs that an opponent brings, one for each unit deck; a small song list comes round again.
Array<int> OpponentSongs(RandomSource& chance) {
  const auto songs = chance.Shuffled(PlayableMusicIds());
  if (songs.IsEmpty()) return {};
  return Array<int>::Generate(EventRaveData::RaveMusicCount, [&](int i) { return songs[i % songs.Count()]; });
}

RandomSource ShiftChance(int shiftId, int salt) {
  return RandomSource(static_cast<std::uint64_t>(shiftId) * 7919 + static_cast<std::uint64_t>(salt) * 104729 + 3);
}

Ref<Card> MakeCard(int cardId, int level, int limitBreaks, int stacks, int skillLevel) {
  const auto card = New<Card>();
  card->Id = cardId;
  card->Level = Level::Create(std::max(level, 1));
  card->LimitBreakCount = limitBreaks;
  card->StackCount = stacks;
  card->SkillLevel = Level::Create(std::max(skillLevel, 1));
  return card;
}

/// A club's own character, with the deck that the masters give it.
Ref<EventRavePlayTarget> CharacterTarget(const EventRaveNPCMaster& npc, const EventRaveShiftMaster& shift) {
  const auto target = New<EventRavePlayTarget>();
  target->Id = -static_cast<std::int64_t>(npc.Id);
  target->DeckCards = EventRaveNPCDeckMaster::Where([&](const auto& row) { return row->DeckId == npc.DeckId; })
                          .OrderBy([](const auto& row) { return row->Sequence; })
                          .Select([](const Ref<EventRaveNPCDeckMaster>& row) {
                            return MakeCard(row->CardPrimaryKey, row->Level, row->LimitBreakCount, row->StackCount,
                                            row->SkillLevel);
                          });
  target->Profile = New<UserProfile>();
  target->Profile->Nickname = npc.Name;
  if (target->DeckCards.Any()) target->Profile->ProfileCard = target->DeckCards.First();
  RandomSource chance = ShiftChance(shift.Id, npc.Id);
  target->MusicIds = OpponentSongs(chance);
  target->AudienceCount = npc.AudienceCount;
  return target;
}

/// Another player of the club: four units of four different members each.
Ref<EventRavePlayTarget> PlayerTarget(int person, const EventRaveShiftMaster& shift) {
  RandomSource chance = ShiftChance(shift.Id, person + 1000);
  const auto target = New<EventRavePlayTarget>();
  target->Profile = GeneratedProfile(person);
  target->Id = target->Profile->Id;
  const auto units = chance.Shuffled(UnitMaster::Where([](const auto& unit) {
    return CharacterMaster::Where([&](const auto& character) { return character->UnitPrimaryKey == unit->Id; }).Count() >= 4;
  }));
  for (int deck = 0; deck < EventRaveData::PartyDeckCount && units.Any(); ++deck) {
    const auto& unit = units[deck % units.Count()];
    const auto members =
        CharacterMaster::Where([&](const auto& character) { return character->UnitPrimaryKey == unit->Id; }).Take(4);
    for (const auto& member : members) {
      const auto cards = CardMaster::Where([&](const auto& card) { return card->CharacterPrimaryKey == member->Id; });
      if (cards.Any()) target->DeckCards.Add(MakeCard(chance.Pick(cards)->Id, chance.Range(30, 81), 0, 0, 1));
    }
  }
  if (target->DeckCards.Any()) target->Profile->ProfileCard = target->DeckCards.First();
  target->MusicIds = OpponentSongs(chance);
  target->AudienceCount = chance.Range(500, 20'000);
  target->TierRank = chance.Range(1, 200);
  return target;
}

/// The opponents of a shift: a few of the club's players, changing after every rave, and the club's characters.
Array<Ref<EventRavePlayTarget>> OfferedTargets(const Account& account, const EventRaveShiftMaster& shift) {
  const int played = account.Get<RavePlayer>()->RavesPlayed.GetValueOrDefault(shift.Id);
  RandomSource chance = ShiftChance(shift.Id, played + 1);
  Array<Ref<EventRavePlayTarget>> targets;
  for (int i = 0; i < OfferedPlayers; ++i) targets.Add(PlayerTarget(chance.Range(0, 10'000), shift));
  for (const auto& npc : EventRaveNPCMaster::Where([&](const auto& row) { return row->ClubId == shift.ClubId; }))
    targets.Add(CharacterTarget(*npc, shift));
  return targets;
}

Ref<EventRaveShiftMaster> ShiftOf(int shiftId) {
  const auto shift = EventRaveShiftMaster::GetOrDefault(shiftId);
  Require(shift != nullptr, ApiStatusCode::DataError);
  return shift;
}

int ChallengerAggregationId(const EventMaster& event) {
  const auto aggregation = event.GetAggregationOrDefault(EventAggregationType::EngineSpecific);
  return aggregation ? aggregation->Id : 0;
}

/// A card's worth to the recommendation: its parameters, and much more for every trend that it matches.
int WorthOf(const Card& card, const Array<int>& trendIds, const IParameterCalculable& owner) {
  int sum = 0;
  for (const int value : card.GetParameters(owner.GetParameterRawLevels(card.CharacterId()))) sum += value;
  return sum + 5'000 * EventRave::MatchingMemberTrends(card, trendIds, &owner).Count();
}

}  // namespace

Ref<EventRaveShiftMaster> CurrentShift(DateTime now) {
  return EventRaveShiftMaster::FirstOrDefault(
      [&](const auto& shift) { return shift->StartDate <= now && now <= shift->EndDate; });
}

Ref<EventMaster> RaveEventOf(const Call& call, int eventId, bool toPlay) {
  const auto event = EventInTerm(call, eventId);
  Require(event->Type == EventType::Rave, ApiStatusCode::DataError);
  if (toPlay) Require(TermAt(*event, call.Now()) == EventTerm::Opening, ApiStatusCode::TermsNotValid);
  return event;
}

Map<int, Array<int>> MusicTrendsOf(const EventRaveShiftMaster& shift) {
  RandomSource chance = ShiftChance(shift.Id, 0);
  auto songs = chance.Shuffled(PlayableMusicIds());
  Map<int, Array<int>> trends;
  for (const auto& group : EventRaveMusicTrendGroupMaster::GetList()) {
    const int count = std::min(group->PickUpTrendCount, songs.Count());
    trends.Add(group->Id, songs.Take(count));
    songs = songs.Skip(count);
  }
  return trends;
}

Array<int> MemberTrendsOf(const EventRaveShiftMaster& shift) {
  constexpr int TrendCount = 3;
  RandomSource chance = ShiftChance(shift.Id, 1);
  return chance.Shuffled(EventRaveMemberTrendMaster::Select([](const auto& row) { return row->Id; }))
      .Take(TrendCount);
}

Array<Ref<Card>> DeckCards(const Account& account, const Array<int>& cardIds) {
  const auto& cards = account.User()->Cards();
  return cardIds.Select([&](int id) { return id == 0 ? Ref<Card>() : cards.GetValueOrDefault(id); });
}

namespace {

// Every answer that carries the player's rave data has their deck, flyers, tutorial and whether they have recorded.
const bool filled = RegisterEventTypeState(
    EventType::Rave, {.Fill = [](const Account& account, const EventMaster& event, EventDataBase& base, bool) {
      auto& data = static_cast<EventRaveData&>(base);
      const auto player = account.Get<RavePlayer>();
      if (player->MemberDeck.Any()) data.Decks.Set(RaveDeckId, player->MemberDeck);
      data.RemainBoostBonusCount = player->RemainBoostBonusCount;
      data.TutorialPhase = PhaseOf(account, event.Id);
      data.UpdateRecordingLive = player->Recordings.GetValueOrDefault(event.Id).Count() > 0;
    }});

}  // namespace

void KeepRaveRecording(const Account& account, const LiveStartRequest& start, const LiveFinishRequest& report,
                       bool isRoomPlay, LiveResult& result) {
  const Call& call = account.CurrentCall();
  const auto event = CurrentEvent(call);
  if (!report.IsRaveRecording || !event || event->Type != EventType::Rave ||
      TermAt(*event, call.Now()) != EventTerm::Opening)
    return;
  // A recording is a solo live of one song, started from the recording select: paid with voltage, or free only while
  // the tutorial waits for the first one. A finish that claims it for an event's live, a booth's set list, a room's
  // play, a medley or a rehearsal is a report that was tampered with.
  const bool isPaid = start.VoltageUseCount > 0 || PhaseOf(account, event->Id) == RaveTutorialPhase::Start;
  Require(!isRoomPlay && isPaid && start.ChartIds().Count() == 1 && start.EventAggregationId() == 0 &&
          start.BoostUseCount == 0 && start.DJBoothData == nullptr);
  const auto chart = ChartMaster::GetOrDefault(start.ChartIds().First());
  if (!chart) return;
  auto& recordings = account.Get<RavePlayer>()->Recordings.GetOrAdd(event->Id);
  const auto kept = recordings.GetValueOrDefault(chart->MusicPrimaryKey);
  // A recording keeps the best score of its song; a worse one leaves it as it was.
  const bool isNewRecord = !kept || kept->Score < report.ScoreData.Score;
  if (isNewRecord) {
    const auto recording = New<EventRaveRecordingLive>();
    recording->MusicId = chart->MusicPrimaryKey;
    recording->Score = report.ScoreData.Score;
    recording->CreateDateTime = call.Now();
    recordings.Set(chart->MusicPrimaryKey, recording);
  }
  AdvancePhase(account, event->Id, RaveTutorialPhase::IsRecording);

  // A recording earns no points, but its result still shows the rave: the score kept and the club that plays it.
  if (result.EventData.Any([&](const auto& response) { return response->EventId == event->Id; })) return;
  const auto response = New<EventResponse>();
  response->EventId = event->Id;
  const auto data = EventDataOf(account, *event).As<EventRaveData>();
  if (data) data->UpdateRecordingLive = isNewRecord;
  response->EventData = data;
  result.EventData.Add(response);
}

HANDLE(IEventRaveService, GetTutorialPhaseAsync) {
  return PhaseOf(call.Me(), CurrentRaveEvent(call)->Id);
}

HANDLE(IEventRaveService, UpdateTutorialPhaseAsync, RaveTutorialPhase tutorialPhase) {
  const Account me = call.Me();
  const auto event = CurrentRaveEvent(call);
  // The results move the tutorial past its start and the lounge ends it, each only after a recording, which the
  // server alone says was made; a phase already passed changes nothing.
  const bool hasRecorded = PhaseOf(me, event->Id) != RaveTutorialPhase::Start ||
                           me.Get<RavePlayer>()->Recordings.GetValueOrDefault(event->Id).Count() > 0;
  Require(tutorialPhase == RaveTutorialPhase::Start || hasRecorded, ApiStatusCode::ConditionNotSatisfied);
  AdvancePhase(me, event->Id, tutorialPhase);
}

HANDLE(IEventRaveService, ModifyDeckAsync, int deckId, Array<int> cardIds) {
  const Account me = call.Me();
  Require(deckId == RaveDeckId && cardIds.Count() == EventRaveData::TotalDeckCount, ApiStatusCode::DataError);
  const auto cards = DeckCards(me, cardIds);
  Set<int> seen;
  for (int slot = 0; slot < cardIds.Count(); ++slot) {
    if (cardIds[slot] == 0) continue;
    Require(cards[slot] != nullptr && seen.Add(cardIds[slot]), ApiStatusCode::DataError);
  }
  // Within a unit deck each member stands once.
  for (int deck = 0; deck < EventRaveData::PartyDeckCount; ++deck) {
    Set<int> characters;
    for (const auto& card : cards.Skip(deck * 4).Take(4))
      if (card) Require(characters.Add(card->CharacterId()), ApiStatusCode::DataError);
  }
  me.Get<RavePlayer>()->MemberDeck = cardIds;
}

HANDLE(IEventRaveService, GetMusicInfoAsync, int eventId) {
  const Account me = call.Me();
  const auto event = RaveEventOf(call, eventId, /*toPlay=*/false);
  const auto shift = CurrentShift(call.Now());
  const auto trends = shift ? MusicTrendsOf(*shift) : Map<int, Array<int>>();
  const auto info = New<EventRaveMusicInfo>();
  for (const auto& [musicId, recording] : me.Get<RavePlayer>()->Recordings.GetValueOrDefault(event->Id)) {
    const auto copy = New<EventRaveRecordingLive>(*recording);
    copy->TrendGroupIds = EventRave::MatchingMusicTrendGroups(musicId, trends);
    info->RecordingLiveData.Add(copy);
  }
  for (const auto& [group, musicIds] : trends) info->TrendMusicIds.AddRange(musicIds);
  info->KnownMusicTrends = trends;
  return info;
}

HANDLE(IEventRaveService, GetShiftInfoAsync, int eventId, int shiftId) {
  const Account me = call.Me();
  const auto event = RaveEventOf(call, eventId, /*toPlay=*/false);
  const auto shift = ShiftOf(shiftId);
  const auto info = New<EventRaveShift>();
  info->AudienceCount = me.Get<RaveAudiences>()->Counts.GetValueOrDefault(event->Id).GetValueOrDefault(shift->ClubId);
  info->CurrentMusicIds = MusicTrendsOf(*shift);
  info->CurrentMemberTrendIds = MemberTrendsOf(*shift);
  if (const auto next = EventRaveShiftMaster::GetOrDefault(shift->Id + 1)) {
    info->NextMusicIds = MusicTrendsOf(*next);
    info->NextMemberTrendIds = MemberTrendsOf(*next);
  }
  const auto rank = EventRanksOf(me, *event).GetValueOrDefault({ChallengerAggregationId(*event), shift->ClubId});
  info->TierRank = rank && rank->Rank > 0 ? rank->Rank : std::numeric_limits<int>::max();
  return info;
}

HANDLE(IEventRaveService, GetPlayTargetAsync, int eventId, int shiftId, int clubId) {
  const Account me = call.Me();
  RaveEventOf(call, eventId, /*toPlay=*/true);
  const auto shift = CurrentShift(call.Now());
  // Only the club open now has opponents; a stand-by shift has none.
  Require(shift && shift->Id == shiftId && shift->ClubId == clubId && clubId != 0, ApiStatusCode::TermsNotValid);
  const auto targets = OfferedTargets(me, *shift);
  me.Get<RavePlayer>()->Targets.Set(shift->Id, targets);
  return targets;
}

HANDLE(IEventRaveService, GetRecommendDeckAsync, int eventId, int shiftId, int clubId) {
  const Account me = call.Me();
  RaveEventOf(call, eventId, /*toPlay=*/false);
  const auto shift = ShiftOf(shiftId);
  Require(shift->ClubId == clubId, ApiStatusCode::DataError);
  const auto trends = MemberTrendsOf(*shift);
  const auto user = me.User();
  auto candidates = user->Cards().Values().OrderByDescending(
      [&](const Ref<Card>& card) { return WorthOf(*card, trends, *user); });
  auto deck = Array<int>::Repeat(0, EventRaveData::TotalDeckCount);
  for (int unit = 0; unit < EventRaveData::PartyDeckCount; ++unit) {
    Set<int> characters;
    int slot = unit * 4;
    for (int i = 0; i < candidates.Count() && slot < unit * 4 + 4;) {
      if (characters.Add(candidates[i]->CharacterId())) {
        deck[slot++] = candidates[i]->Id;
        candidates.RemoveAt(i);
      } else {
        ++i;
      }
    }
  }
  return deck;
}

HANDLE(IEventRaveService, RecoveryBoostAsync, Map<int, int> useStocks) {
  const Account me = call.Me();
  // Flyers are raised only while a rave is open for play; after its day has turned the items stay in hand.
  Require(TermAt(*CurrentRaveEvent(call), call.Now()) == EventTerm::Opening, ApiStatusCode::TermsNotValid);
  const auto player = me.Get<RavePlayer>();
  std::int64_t gain = 0;
  for (const auto& [stockId, count] : useStocks) {
    const auto stock = StockMaster::GetOrDefault(stockId);
    Require(stock && stock->Category == StockCategory::RaveBoost && count > 0, ApiStatusCode::DataError);
    SpendStock(me, stockId, count);
    gain += std::int64_t{count} * stock->RecoveryAmount;
  }
  Require(gain > 0, ApiStatusCode::DataError);
  Require(player->RemainBoostBonusCount + gain <= GetValue(CommonValueType::EventRaveFlyerBonusRecoveryMaxCount),
          ApiStatusCode::LimitExceed);
  player->RemainBoostBonusCount += static_cast<int>(gain);
  const auto result = New<RecoveryBoostResult>();
  result->AffectedStocks = me.Changes()->Stocks;
  result->RemainBoostBonusCount = player->RemainBoostBonusCount;
  return result;
}

CONTROL_COMMAND(MoveToRaveShift, "rave-shift SHIFT_ID") {
  Require(arguments.Any());
  const auto shift = EventRaveShiftMaster::GetOrDefault(ParseInt(arguments[0]));
  if (!shift) throw ArgumentError("No shift has the id " + arguments[0] + ".");
  call.SetClock(shift->StartDate + TimeSpan(0, 1, 0));
  return Format("{0} club {1} {2}", shift->Id, shift->ClubId, call.Now().ToString("s"));
}

// A recording of a song without playing it, for journeys that start further on.
CONTROL_COMMAND(RecordRaveSong, "rave-record MUSIC_ID SCORE") {
  Require(arguments.Count() == 2);
  const Account account = call.LastSignedIn();
  const auto event = CurrentEvent(call);
  if (!event || event->Type != EventType::Rave) throw ArgumentError("No rave event is on.");
  // Only a song that a recording live could have played: the rave's lists leave out any other, so a recording of it
  // would be kept and never seen.
  const auto music = MusicMaster::GetOrDefault(ParseInt(arguments[0]));
  if (!music || music->IsHidden) {
    const auto ids = MusicMaster::Where([](const auto& song) { return !song->IsHidden; }).Select([](const auto& song) {
      return std::to_string(song->Id);
    });
    throw ArgumentError("No song that can be recorded has the id " + arguments[0] + "; try one of " + Join(" ", ids) +
                        ".");
  }
  const int score = ParseInt(arguments[1]);
  if (score < 0) throw ArgumentError("A score is never below 0.");
  const auto recording = New<EventRaveRecordingLive>();
  recording->MusicId = music->Id;
  recording->Score = score;
  recording->CreateDateTime = call.Now();
  account.Get<RavePlayer>()->Recordings.GetOrAdd(event->Id).Set(recording->MusicId, recording);
  AdvancePhase(account, event->Id, RaveTutorialPhase::IsRecording);
  return Format("{0} {1} {2}", music->Id, music->Name, score);
}

// The rave points, read or set, as `voltage` does the voltage.
CONTROL_COMMAND(SetRavePoints, "rave-points [COUNT]") {
  const Account account = call.LastSignedIn();
  const auto stamina = account.User()->Staminas[StaminaCategory::RavePoint];
  if (arguments.Any()) {
    stamina->LastModifiedValue = ParseInt(arguments[0]);
    stamina->LastModifiedDateTime = call.Now();
  }
  return std::to_string(StaminaManager::GetCurrentValue(StaminaCategory::RavePoint, stamina, call.Now()));
}

// The flyers left, read or set, for journeys that start further on.
CONTROL_COMMAND(SetRaveFlyers, "rave-flyers [COUNT]") {
  const auto player = call.LastSignedIn().Get<RavePlayer>();
  if (arguments.Any()) player->RemainBoostBonusCount = ParseInt(arguments[0]);
  return std::to_string(player->RemainBoostBonusCount);
}

// The member deck as the server holds it, read or cleared, for journeys that check what a screen shows of it.
CONTROL_COMMAND(SetRaveDeck, "rave-deck [clear]") {
  const auto player = call.LastSignedIn().Get<RavePlayer>();
  if (arguments.Any()) {
    if (arguments[0] != "clear") throw ArgumentError("The deck can only be cleared.");
    player->MemberDeck = {};
  }
  const auto& deck = player->MemberDeck;
  return deck.IsEmpty() ? "empty" : Join(" ", deck.Select([](int id) { return std::to_string(id); }));
}

CONTROL_COMMAND(SetRavePhase, "rave-phase [Start|IsRecording|Completed]") {
  const Account account = call.LastSignedIn();
  const auto event = CurrentEvent(call);
  if (!event || event->Type != EventType::Rave) throw ArgumentError("No rave event is on.");
  if (arguments.Any()) account.Get<RavePlayer>()->Phases.Set(event->Id, EnumArgument<RaveTutorialPhase>(arguments[0]));
  return ToString(PhaseOf(account, event->Id));
}

}  // namespace DevServer
