#include "devserver/events/event_schedule.h"
#include "devserver/events/event_standings.h"
#include "devserver/frame/handlers.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "shared/services/event_raid_service.h"

// A raid boss's fight goes on over the event's term: the generated players wear it down by the hour, every player's
// damage adds to theirs, and a boss whose HP runs out comes back as the next number of the same boss.

namespace DevServer {
namespace {

/// How long the generated players alone take to fell a boss once.
constexpr double SecondsToFellAlone = 6 * 3600;

/// What the player has done against the raid bosses.
struct RaidFights : RefCounted {
  /// Boss id to the damage that the player has dealt it, over all its numbers.
  Map<int, std::int64_t> Dealt;
  /// Boss id to the numbers of it that the player has attacked.
  Map<int, Array<int>> Attacked;
  /// The game day of `TodayAttacks`.
  DateTime AttackDay;
  /// Boss id to the player's attacks on it that day.
  Map<int, int> TodayAttacks;
  /// The last live's fight, for its result: the boss, its number, the damage and whether it fell then.
  int LastBossId = 0;
  int LastNumber = 0;
  std::int64_t LastDamage = 0;
  bool LastFelled = false;
  RECORD(RaidFights, Dealt, Attacked, AttackDay, TodayAttacks, LastBossId, LastNumber, LastDamage, LastFelled);
};
DEFINE_RECORD(RaidFights);

bool IsOrdinaryBoss(const RaidBossMaster& boss, int eventId) { return boss.EventId == eventId && !boss.IsSpecial(); }

/// All the damage that a boss has taken by now: the generated players' and the player's.
std::int64_t TotalDamage(const RaidBossMaster& boss, const RaidFights& fights, DateTime now) {
  const double seconds = std::max(0.0, (now - boss.StartDate).TotalSeconds());
  const auto others = static_cast<std::int64_t>(static_cast<double>(boss.Hp) * seconds / SecondsToFellAlone);
  return others + fights.Dealt.GetValueOrDefault(boss.AggregationPrimaryKey);
}

Ref<RaidBossInfo> InfoOf(const RaidBossMaster& boss, std::int64_t damage) {
  const auto info = New<RaidBossInfo>();
  info->BossId = boss.AggregationPrimaryKey;
  const std::int64_t hp = std::max<std::int64_t>(boss.Hp, 1);
  info->Number = static_cast<int>(damage / hp) + 1;
  info->Hp = hp - damage % hp;
  return info;
}

/// The numbers that the player attacked and that have fallen since.
int DefeatCount(const RaidFights& fights, DateTime now) {
  int count = 0;
  for (const auto& [bossId, numbers] : fights.Attacked) {
    const auto boss = RaidBossMaster::GetOrDefault(bossId);
    if (!boss) continue;
    const int current = InfoOf(*boss, TotalDamage(*boss, fights, now))->Number;
    count += numbers.Count([&](int number) { return number < current; });
  }
  return count;
}

void StartNewDay(RaidFights& fights, const Call& call) {
  const DateTime today = call.Today();
  if (fights.AttackDay == today) return;
  fights.AttackDay = today;
  fights.TodayAttacks.Clear();
}

/// A live played for one of the event's bosses deals its score as damage to the number that stands now.
void AfterPlay(const Account& account, const EventMaster& event, const LiveStartRequest& start, int score) {
  const auto boss = RaidBossMaster::GetOrDefault(start.EventAggregationId());
  const auto fights = account.Get<RaidFights>();
  fights->LastBossId = 0;
  if (!boss || boss->EventId != event.Id || !boss->IsValidTerm(account.CurrentCall().Now())) return;
  const DateTime now = account.CurrentCall().Now();
  StartNewDay(*fights, account.CurrentCall());
  const auto before = InfoOf(*boss, TotalDamage(*boss, *fights, now));
  // A live deals no more than the number has left.
  const std::int64_t damage = std::min<std::int64_t>(std::max(score, 0), before->Hp);
  fights->Dealt.GetOrAdd(boss->AggregationPrimaryKey) += damage;
  Array<int>& attacked = fights->Attacked.GetOrAdd(boss->AggregationPrimaryKey);
  if (!attacked.Contains(before->Number)) attacked.Add(before->Number);
  fights->TodayAttacks.GetOrAdd(boss->AggregationPrimaryKey)++;
  fights->LastBossId = boss->AggregationPrimaryKey;
  fights->LastNumber = before->Number;
  fights->LastDamage = damage;
  fights->LastFelled = damage == before->Hp;
}

void Fill(const Account& account, const EventMaster&, EventDataBase& data, bool afterLive) {
  auto& raid = static_cast<EventRaidData&>(data);
  const auto fights = account.Get<RaidFights>();
  const DateTime now = account.CurrentCall().Now();
  raid.TotalDefeatCount = DefeatCount(*fights, now);
  if (!afterLive || fights->LastBossId == 0) return;
  const auto boss = RaidBossMaster::Get(fights->LastBossId);
  // The number fought, as the live left it.
  const auto target = InfoOf(*boss, TotalDamage(*boss, *fights, now));
  if (target->Number != fights->LastNumber) {
    target->Number = fights->LastNumber;
    target->Hp = 0;
  }
  raid.TargetBossInfo = target;
  raid.Damage = static_cast<int>(fights->LastDamage);
  if (fights->LastFelled) raid.DefeatBosses = {target};
}

const bool registered = RegisterEventTypeState(EventType::Raid, {.AfterPlay = AfterPlay, .Fill = Fill});

Ref<EventMaster> RaidInTerm(const Call& call, int eventId) {
  const auto event = EventMaster::GetOrDefault(eventId);
  Require(event && event->Type == EventType::Raid);
  Require(event->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);
  return event;
}

}  // namespace

HANDLE(IEventRaidService, GetActiveBossesAsync, int eventId) {
  const auto event = RaidInTerm(call, eventId);
  const auto fights = call.Me().Get<RaidFights>();
  StartNewDay(*fights, call);
  const auto answer = New<RaidActiveBossesResponse>();
  for (const auto& boss : RaidBossMaster::Where([&](const auto& b) { return IsOrdinaryBoss(*b, event->Id); })) {
    if (!boss->IsValidTerm(call.Now())) continue;
    answer->Bosses.Add(InfoOf(*boss, TotalDamage(*boss, *fights, call.Now())));
  }
  answer->TotalDefeatCount = DefeatCount(*fights, call.Now());
  answer->TodayAttackCounts = fights->TodayAttacks;
  return answer;
}

/// The event's special bosses within their term, worn down as the ordinary ones are.
HANDLE(IEventRaidService, GetActiveSpecialBossesAsync, int eventId) {
  const auto event = RaidInTerm(call, eventId);
  const auto fights = call.Me().Get<RaidFights>();
  const auto answer = New<RaidActiveBossesResponse>();
  for (const auto& boss : RaidBossMaster::Where([&](const auto& b) { return b->EventId == event->Id && b->IsSpecial(); })) {
    if (!boss->IsValidTerm(call.Now())) continue;
    answer->Bosses.Add(InfoOf(*boss, TotalDamage(*boss, *fights, call.Now())));
  }
  answer->TotalDefeatCount = DefeatCount(*fights, call.Now());
  return answer;
}

/// Every number of the event's bosses that the player has attacked, the latest first: the one that still stands with
/// its HP left, those that have fallen with none.
HANDLE(IEventRaidService, GetParticipatedBossesAsync, int eventId) {
  const auto event = RaidInTerm(call, eventId);
  const auto fights = call.Me().Get<RaidFights>();
  Array<Ref<RaidBossInfo>> bosses;
  for (const auto& [bossId, numbers] : fights->Attacked) {
    const auto boss = RaidBossMaster::GetOrDefault(bossId);
    if (!boss || boss->EventId != event->Id) continue;
    const auto standing = InfoOf(*boss, TotalDamage(*boss, *fights, call.Now()));
    for (const int number : numbers.OrderByDescending([](int n) { return n; })) {
      const auto info = New<RaidBossInfo>();
      info->BossId = bossId;
      info->Number = number;
      info->Hp = number == standing->Number ? standing->Hp : 0;
      bosses.Add(info);
    }
  }
  return bosses;
}

/// The boss's state: its number, HP left and the player's damage.
CONTROL_COMMAND(RaidBoss, "raid-boss BOSS") {
  const auto boss = RaidBossMaster::Get(ParseInt(arguments[0]));
  const auto fights = call.LastSignedIn().Get<RaidFights>();
  const auto info = InfoOf(*boss, TotalDamage(*boss, *fights, call.Now()));
  return Format("number {0} hp {1} dealt {2}", info->Number, info->Hp,
                fights->Dealt.GetValueOrDefault(boss->AggregationPrimaryKey));
}

}  // namespace DevServer
