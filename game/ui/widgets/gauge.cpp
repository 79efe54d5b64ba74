/*
 * Places marks along a gauge at shares of its length. HP bonuses and local points of a raid boss
 * are both turned into shares first and then go through the same method, which replaces the former
 * marks with copies of a template.
 */
#include "game/ui/widgets/gauge.h"

#include "engine/scene/game_object.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/raid_boss_master.h"
#include "shared/services/event_raid_service.h"

namespace Game {

REGISTER(Gauge);
REGISTER(GaugeMilestone, _milestoneBase);
REGISTER(GaugeSubBalloon, Text, Balloon);

static const StandInComponent gauges("ProgressBar", &TypeOf<Gauge>);

void GaugeMilestone::Initialize(const Array<float>& rates) {
  // A gauge shown again, as a recycled cell's is, keeps none of the marks that it had.
  for (const auto& mark : _marks) mark->GetGameObject()->Destroy();
  _marks.Clear();
  for (const float rate : rates) {
    // The negated form also skips a rate that is not a number, which fails both comparisons.
    if (!(rate > 0 && rate < 1)) continue;
    const auto mark = InstantiateBeside(_milestoneBase);
    // The same share as start and end pins the mark to one point of the track.
    SpanTrack(*mark, TrackDirection::LeftToRight, rate, rate);
    mark->SetActive(true);
    _marks.Add(mark);
  }
}

void GaugeMilestone::Initialize(const Ref<RaidBossInfo>& boss) {
  const auto master = boss->Master();
  const auto bonuses =
      RaidBossHpBonusMaster::Where([&](const auto& row) { return row->AggregationId == boss->BossId; });
  Initialize(bonuses.Select([&](const auto& bonus) {
    const float rate = master->GetHpRate(static_cast<float>(bonus->Hp));
    // In the increasing mode the scale is mirrored: a rate of 0.3 is marked at 0.7.
    return master->IsIncreaseHpMode() ? 1 - rate : rate;
  }));
}

void GaugeMilestone::InitializeLocalPoints(int bossId) {
  const auto details = RaidBossLocalPointGroupMaster::GetSingleBossBonusDetailMasters(bossId);
  const auto points = details.Select([](const auto& detail) { return detail->Bonus()->LocalPoint; }).Distinct();
  // Points 100, 200 and 400 give 0.25, 0.5 and 1, and the last is dropped as an end. This relies
  // on the largest point coming last, as a share above 1 gets no mark.
  Initialize(points.Select([&](int point) { return static_cast<float>(point) / static_cast<float>(points.Last()); }));
}

}  // namespace Game
