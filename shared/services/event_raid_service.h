#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/fwd.h"
#include "shared/objects/clear_info.h"
#include "shared/objects/event_data.h"
#include "shared/objects/inventory.h"
#include "shared/objects/reward.h"
#include "shared/objects/user_profile.h"
#include "shared/services/event_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_start.h"

namespace Shared {

/// One fight against a raid boss.
struct RaidBossInfo : RefCounted {
  int BossId = 0;
  int Number = 0;
  std::int64_t Hp = 0;  // Remaining.
  int Rank = 0;
  RECORD(RaidBossInfo, BossId, Number, Hp, Rank);

  /// None for a boss that the table lacks.
  Ref<Game::RaidBossMaster> Master() const;
  std::string Name() const;
  /// What the gauge shows: the HP left, or for a gauge that fills up the HP taken.
  std::int64_t CurrentHp() const;
  /// What the gauge showed before the damage was dealt.
  std::int64_t CalcStartHp(std::int64_t damage) const;
  bool IsPastRaid() const { return Hp == 0; }
};

/// The bosses that can be fought now.
struct RaidActiveBossesResponse : RefCounted {
  Array<Ref<RaidBossInfo>> Bosses;
  int TotalDefeatCount = 0;
  Map<int, int> TodayAttackCounts;  // By boss id.
  RECORD(RaidActiveBossesResponse, Bosses, TotalDefeatCount, TodayAttackCounts);
};

/// The player who took a boss to one of its HP milestones.
struct RaidBossHpBonusUser : RefCounted {
  int HpBonusId = 0;
  Ref<UserProfile> Profile;
  DateTime ReachingTime;
  RECORD(RaidBossHpBonusUser, HpBonusId, Profile, ReachingTime);
};

/// The ranking of one boss fight.
struct RaidRankingData : RefCounted {
  Ref<EventRankingInfo> RankingInfo;
  Array<Ref<RaidBossHpBonusUser>> HpBonusUsers;
  RECORD(RaidRankingData, RankingInfo, HpBonusUsers);
};

/// The points that a live earned on one boss.
struct RaidBossLocalPoint : RefCounted {
  int BeforePoint = 0;
  int AfterPoint = 0;
  Array<Ref<Reward>> Rewards;
  RECORD(RaidBossLocalPoint, BeforePoint, AfterPoint, Rewards);
};

/// The player's state in a raid event.
struct EventRaidData : EventDataBase {
  Ref<RaidBossInfo> TargetBossInfo;
  int Damage = 0;
  Array<Ref<RaidBossInfo>> DefeatBosses;
  int TotalDefeatCount = 0;
  Ref<RaidBossLocalPoint> LocalPointInfo;
  DERIVED_RECORD(EventRaidData, EventDataBase, TargetBossInfo, Damage, DefeatBosses, TotalDefeatCount, LocalPointInfo);
};

/// The chart and the deck of a raid all-star live.
struct RaidAllStarSoloLiveStartRequest : RefCounted {
  static constexpr int CardCount = 16;

  int EventAggregationId = 0;
  int ChartId = 0;
  Array<int> CardIds;
  int AssistStatus = 0;  // 8 taps, 4 scratches, 2 slider, 1 no speed changes.
  RECORD(RaidAllStarSoloLiveStartRequest, EventAggregationId, ChartId, CardIds, AssistStatus);
};

/// Everything that a raid all-star live changed.
struct RaidAllStarLiveResult : RefCounted {
  Array<Ref<LiveReward>> Rewards;
  Ref<Shared::ClearInfo> ClearInfo;
  Array<Ref<EventResponse>> EventData;
  int EventAggregationId = 0;
  Ref<Shared::Inventory> Inventory;
  RECORD(RaidAllStarLiveResult, Rewards, ClearInfo, EventData, EventAggregationId, Inventory);
};

/// Raid bosses and all-star lives.
struct IEventRaidService : Service<IEventRaidService> {
  OPERATION(GetActiveBossesAsync, Ref<RaidActiveBossesResponse>(int eventId));
  OPERATION(GetActiveSpecialBossesAsync, Ref<RaidActiveBossesResponse>(int eventId));
  OPERATION(GetParticipatedBossesAsync, Array<Ref<RaidBossInfo>>(int eventId));
  OPERATION(GetRankingAsync, Ref<RaidRankingData>(int bossId, int number));
  /// By boss id.
  OPERATION(GetBossLocalPointsAsync, Map<int, int>(int eventId));
  MARKED_OPERATION(UseRequestToken, StartRaidAllStarSoloLiveAsync,
                   Ref<LiveStartResponse>(Ref<RaidAllStarSoloLiveStartRequest> request));
  MARKED_OPERATION(UseRequestToken, FinishRaidAllStarLiveAsync,
                   Ref<RaidAllStarLiveResult>(Ref<LiveFinishRequest> request));
  OPERATION(GetRaidAllStarDeckContentAsync, Array<int>(int eventId));
  OPERATION(ModifyRaidAllStarDeckContentAsync, void(int eventId, Array<int> cardIds));
};

}  // namespace Shared
