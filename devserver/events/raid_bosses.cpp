#include <cmath>

#include "devserver/accounts/rewards.h"
#include "devserver/events/event_schedule.h"
#include "devserver/events/event_standings.h"
#include "devserver/frame/handlers.h"
#include "devserver/home/present_box.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "shared/services/event_raid_service.h"

// A raid boss's fight goes on over the event's term: after its first hour the generated players wear it down, every
// player's damage adds to theirs, and a boss whose HP runs out comes back as the next number of the same boss. A fight
// on an ordinary boss also drops the event's item, more for the day's first attacks, and earns local points on that
// boss, whose ladders pay once. A number that falls pays the player's damage-ranking reward at their next visit, once.

namespace DevServer {
namespace {

/// How long the generated players alone take to fell a boss once.
constexpr double SecondsToFellAlone = 6 * 3600;
/// They come to a boss an hour after it has come, so that a new boss stands whole for a while.
constexpr double SecondsBeforeOthersCome = 3600;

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
  /// Boss id and number to the damage that the player dealt that number.
  Map<std::pair<int, int>, std::int64_t> DealtOnNumber;
  /// Boss id to the numbers of it whose damage-ranking rewards have been paid.
  Map<int, Array<int>> Rewarded;
  /// Boss id to the player's local points on it.
  Map<int, int> LocalPoints;
  /// The local points that the last live earned, for its result; none when its boss has no ladder.
  Ref<RaidBossLocalPoint> LastLocalPoint;
  RECORD(RaidFights, Dealt, Attacked, AttackDay, TodayAttacks, LastBossId, LastNumber, LastDamage, LastFelled,
         DealtOnNumber, Rewarded, LocalPoints, LastLocalPoint);
};
DEFINE_RECORD(RaidFights);

bool IsOrdinaryBoss(const RaidBossMaster& boss, int eventId) { return boss.EventId == eventId && !boss.IsSpecial(); }

/// All the damage that a boss has taken by now: the generated players' and the player's.
std::int64_t TotalDamage(const RaidBossMaster& boss, const RaidFights& fights, DateTime now) {
  const double seconds = std::max(0.0, (now - boss.StartDate).TotalSeconds() - SecondsBeforeOthersCome);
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

/// The event's item that one fight on an ordinary boss drops, before the day's multiplier.
constexpr int StockDropPerFight = 1;
/// The local points of one fight: a base and a share of the score.
int LocalPointsFor(int score) { return 60 + std::max(score, 0) / 10'000; }

/// Pays every reward of `details` whose step lies above `before` and at or below `after`.
void PayLocalPointSteps(const Account& account, const Array<Ref<RaidBossLocalPointBonusDetailMaster>>& details,
                        int before, int after, Array<Ref<Reward>>& paid) {
  for (const auto& detail : details) {
    const int step = detail->Bonus()->LocalPoint;
    if (step <= before || after < step) continue;
    const auto reward = detail->ToReward();
    Grant(account, reward);
    paid.Add(reward);
  }
}

/// Adds a fight's local points to its boss and pays the steps that they pass: the boss's own, and those of every group
/// of several bosses that holds it, whose lowest points count.
Ref<RaidBossLocalPoint> EarnLocalPoints(const Account& account, RaidFights& fights, const RaidBossMaster& boss,
                                        int score) {
  const int bossId = boss.AggregationPrimaryKey;
  if (!RaidBossLocalPointGroupMaster::GetSingleBossIds(boss.EventId).Contains(bossId)) return nullptr;
  const auto lowestOf = [&](const Array<int>& bossIds) {
    return bossIds.IsEmpty() ? 0 : bossIds.Min([&](int id) { return fights.LocalPoints.GetValueOrDefault(id); });
  };
  const auto groups = RaidBossLocalPointGroupMaster::Where(
      [&](const auto& group) { return group->BossIds.Count() > 1 && group->BossIds.Contains(bossId); });
  const Array<int> lowestBefore = groups.Select([&](const auto& group) { return lowestOf(group->BossIds); });

  const auto earned = New<RaidBossLocalPoint>();
  int& points = fights.LocalPoints.GetOrAdd(bossId);
  earned->BeforePoint = points;
  points += LocalPointsFor(score);
  earned->AfterPoint = points;
  PayLocalPointSteps(account, RaidBossLocalPointGroupMaster::GetSingleBossBonusDetailMasters(bossId),
                     earned->BeforePoint, earned->AfterPoint, earned->Rewards);
  for (int i = 0; i < groups.Count(); ++i) {
    const auto details = RaidBossLocalPointBonusDetailMaster::Where(
        [&](const auto& detail) { return detail->Bonus()->GroupPrimaryKey == groups[i]->GroupId; });
    PayLocalPointSteps(account, details, lowestBefore[i], lowestOf(groups[i]->BossIds), earned->Rewards);
  }
  return earned;
}

/// Pays the boss's HP bonuses that the damage took it past: those at or above the HP left and below it plus the damage.
void PayHpBonuses(const Account& account, const RaidBossMaster& boss, std::int64_t hpLeft, std::int64_t damage) {
  for (const auto& bonus : RaidBossHpBonusMaster::Where([&](const auto& row) {
         return row->AggregationId == boss.AggregationPrimaryKey && hpLeft <= row->Hp && row->Hp < hpLeft + damage;
       })) {
    for (const auto& detail :
         RaidBossHpBonusDetailMaster::Where([&](const auto& row) { return row->BonusId == bonus->Id; }))
      Grant(account, detail->ToReward());
  }
}

/// The damage that the generated players dealt one number, shared among them, the most first.
Array<std::int64_t> OthersDamage(int bossId, int number, std::int64_t total) {
  constexpr int Fighters = 300;
  Array<double> weights;
  double sum = 0;
  for (int i = 1; i <= Fighters; ++i) {
    // The same spread for the same number every time it is asked.
    const double spread = 0.9 + 0.2 * std::fmod((bossId * 7919.0 + number * 104729.0 + i * 2654435761.0) / 1000.0, 1.0);
    weights.Add(std::pow(i, -0.9) * spread);
    sum += weights.Last();
  }
  Array<std::int64_t> damage =
      weights.Select([&](double w) { return static_cast<std::int64_t>(static_cast<double>(total) * w / sum); });
  damage.Sort([](std::int64_t a, std::int64_t b) { return a > b; });
  return damage;
}

/// The player's place in one number's damage ranking; 0 for one who dealt none.
int RankOn(const RaidBossMaster& boss, int number, const RaidFights& fights, DateTime now) {
  const std::int64_t mine = fights.DealtOnNumber.GetValueOrDefault({boss.AggregationPrimaryKey, number});
  if (mine <= 0) return 0;
  const auto standing = InfoOf(boss, TotalDamage(boss, fights, now));
  const std::int64_t taken = number < standing->Number ? boss.Hp : boss.Hp - standing->Hp;
  const auto others = OthersDamage(boss.AggregationPrimaryKey, number, std::max<std::int64_t>(taken - mine, 0));
  return 1 + others.Count([&](std::int64_t d) { return d > mine; });
}

/// Sends the damage-ranking rewards of every number that the player fought and that has fallen since, each once, and
/// lists those numbers with the player's rank for the event top to tell.
Array<Ref<RaidBossInfo>> PayFallenNumbers(const Account& account, const EventMaster& event, RaidFights& fights) {
  const DateTime now = account.CurrentCall().Now();
  Array<Ref<RaidBossInfo>> fallen;
  for (const auto& [bossId, numbers] : fights.Attacked) {
    const auto boss = RaidBossMaster::GetOrDefault(bossId);
    if (!boss || boss->EventId != event.Id) continue;
    const int standing = InfoOf(*boss, TotalDamage(*boss, fights, now))->Number;
    Array<int>& rewarded = fights.Rewarded.GetOrAdd(bossId);
    for (const int number : numbers) {
      if (number >= standing || rewarded.Contains(number)) continue;
      rewarded.Add(number);
      const auto info = New<RaidBossInfo>();
      info->BossId = bossId;
      info->Number = number;
      info->Rank = RankOn(*boss, number, fights, now);
      for (const auto& band : EventRankingRewardMaster::Where([&](const auto& row) {
             return row->AggregationPrimaryKey == bossId && row->LowestRanking <= info->Rank &&
                    info->Rank <= row->HighestRanking;
           })) {
        SendPresent(account, band->ToReward(), Format("{0} {1}位の報酬です", boss->Name, info->Rank));
      }
      fallen.Add(info);
    }
  }
  return fallen;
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
  fights->DealtOnNumber.GetOrAdd({boss->AggregationPrimaryKey, before->Number}) += damage;
  PayHpBonuses(account, *boss, before->Hp - damage, damage);
  fights->LastLocalPoint = nullptr;
  if (boss->IsSpecial()) return;
  fights->LastLocalPoint = EarnLocalPoints(account, *fights, *boss, score);
  if (event.StockId > 0) {
    // The day's first attacks on a boss drop more, as its banner says.
    const int attack = fights->TodayAttacks.GetValueOrDefault(boss->AggregationPrimaryKey) - 1;
    const int multiplier = attack < boss->DailyRewardMultipliers.Count() ? boss->DailyRewardMultipliers[attack] : 1;
    Grant(account, RewardCategory::Stock, event.StockId, StockDropPerFight * std::max(multiplier, 1));
  }
}

void Fill(const Account& account, const EventMaster& event, EventDataBase& data, bool afterLive) {
  auto& raid = static_cast<EventRaidData&>(data);
  const auto fights = account.Get<RaidFights>();
  const DateTime now = account.CurrentCall().Now();
  raid.TotalDefeatCount = DefeatCount(*fights, now);
  // The event top's visit: what has fallen since pays its rankings now.
  if (!afterLive) raid.DefeatBosses = PayFallenNumbers(account, event, *fights);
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
  raid.LocalPointInfo = fights->LastLocalPoint;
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
  for (const auto& boss :
       RaidBossMaster::Where([&](const auto& b) { return b->EventId == event->Id && b->IsSpecial(); })) {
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

/// The player's local points on each of the event's bosses that they have fought.
HANDLE(IEventRaidService, GetBossLocalPointsAsync, int eventId) {
  const auto event = RaidInTerm(call, eventId);
  Map<int, int> points;
  for (const auto& [bossId, point] : call.Me().Get<RaidFights>()->LocalPoints) {
    const auto boss = RaidBossMaster::GetOrDefault(bossId);
    if (boss && boss->EventId == event->Id) points.Add(bossId, point);
  }
  return points;
}

/// One number's damage ranking: the generated players who fought it beside the player, and who took it past each of
/// its HP bonuses.
HANDLE(IEventRaidService, GetRankingAsync, int bossId, int number) {
  const auto boss = RaidBossMaster::GetOrDefault(bossId);
  Require(boss != nullptr && number >= 1);
  RaidInTerm(call, boss->EventId);
  const auto fights = call.Me().Get<RaidFights>();
  const auto standing = InfoOf(*boss, TotalDamage(*boss, *fights, call.Now()));
  Require(number <= standing->Number);
  const std::int64_t mine = fights->DealtOnNumber.GetValueOrDefault({bossId, number});
  const std::int64_t taken = number < standing->Number ? boss->Hp : boss->Hp - standing->Hp;
  const auto others = OthersDamage(bossId, number, std::max<std::int64_t>(taken - mine, 0));
  const int myRank = RankOn(*boss, number, *fights, call.Now());
  const int size = others.Count() + (myRank > 0 ? 1 : 0);
  const auto rowAt = [&](int rank) {
    const auto row = New<EventRank>();
    row->Rank = rank;
    if (rank == myRank) {
      row->Point = static_cast<int>(mine);
      row->UserProfile = call.Me().User()->Profile;
      return row;
    }
    const int index = rank - 1 - (myRank > 0 && rank > myRank ? 1 : 0);
    row->Point = static_cast<int>(others[index]);
    row->UserProfile = GeneratedProfile((bossId * 131 + number * 17 + index) % 10'000);
    return row;
  };
  const auto info = New<EventRankingInfo>();
  for (int rank = 1; rank <= std::min(20, size); ++rank) info->TopRankings.Add(rowAt(rank));
  if (myRank > 0) {
    for (int rank = std::max(1, myRank - 10); rank <= std::min(size, myRank + 10); ++rank)
      info->AroundMeRankings.Add(rowAt(rank));
  }
  for (const int rank : {1, 10, 50, 100, 300})
    if (rank <= size) info->Borders.Add(rowAt(rank));
  const auto answer = New<RaidRankingData>();
  answer->RankingInfo = info;
  // Each HP bonus that the number has passed names who passed it: the one who dealt most.
  const std::int64_t hpLeft = number < standing->Number ? 0 : standing->Hp;
  for (const auto& bonus :
       RaidBossHpBonusMaster::Where([&](const auto& row) { return row->AggregationId == bossId; })) {
    if (hpLeft > bonus->Hp) continue;
    const auto user = New<RaidBossHpBonusUser>();
    user->HpBonusId = bonus->Id;
    user->Profile = rowAt(1)->UserProfile;
    user->ReachingTime = boss->StartDate;
    answer->HpBonusUsers.Add(user);
  }
  return answer;
}

/// The boss's state: its number, HP left and the player's damage.
CONTROL_COMMAND(RaidBoss,
                "raid-boss BOSS [POINTS|dealt] (with POINTS, the last signed-in player's points on that boss, "
                "its steps up to them taken as paid; with dealt, only the damage that the player has dealt it)") {
  const auto boss = RaidBossMaster::Get(ParseInt(arguments[0]));
  const auto fights = call.LastSignedIn().Get<RaidFights>();
  if (arguments.ElementAtOrDefault(1) == "dealt")
    return std::to_string(fights->Dealt.GetValueOrDefault(boss->AggregationPrimaryKey));
  if (arguments.Count() > 1) fights->LocalPoints.Set(boss->AggregationPrimaryKey, ParseInt(arguments[1]));
  const auto info = InfoOf(*boss, TotalDamage(*boss, *fights, call.Now()));
  return Format("number {0} hp {1} dealt {2} points {3}", info->Number, info->Hp,
                fights->Dealt.GetValueOrDefault(boss->AggregationPrimaryKey),
                fights->LocalPoints.GetValueOrDefault(boss->AggregationPrimaryKey));
}

}  // namespace DevServer
