/*
 * Fills the scene of the all-boss ladder from points that its opener passes in, so nothing is
 * requested here: the lowest points set the gauge, the label and which of the rewards count as
 * reached.
 */
#include "game/events/raid/raid_all_boss_local_point_rewards_presenter.h"

#include "engine/core/format.h"
#include "game/masters/events/raid_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_raid_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/ui/widgets/gauge.h"

namespace Game {

REGISTER(RaidAllBossLocalPointRewardsPresenter, _localPointRewardsView, _localPointName, _localPointGauge,
         _currentLocalPoint);

Task<> RaidAllBossLocalPointRewardsPresenter::InitializeAsync(Ref<EventMaster> master, LocalPoints localPoints) {
  _master = master;
  _localPoints = std::move(localPoints);
  const std::string point = GameText::RaidLocalPointName;
  SetTitle(point, GameText::AllRaidLocalPoint.Format(std::string(GameText::Rewards)));
  _localPointName->SetText(GameText::AllRaidLocalPoint.Format(point));
  _localPointRewardsView->Initialize(_localPoints, /*isAllBoss=*/true);

  const int lowest = LowestOf(_localPoints);
  const auto ladder = RaidBossLocalPointGroupMaster::GetBossesAllMinBonusDetailMasters(_localPoints.Keys());
  const int top = ladder.IsEmpty() ? 0 : ladder.Max([](const auto& detail) { return detail->Bonus()->LocalPoint; });
  // The gauge is full from the top step on. 300 points of 1200 fill 0.25. An empty ladder has top
  // 0, so 0 points fail the comparison and give 1 without dividing by zero.
  _localPointGauge->SetFillAmount(lowest < top ? static_cast<float>(lowest) / static_cast<float>(top) : 1.0f);
  const auto all = RaidBossLocalPointGroupMaster::GetMultiBossBonusDetailMasters(master->Id);
  _localPointRewardsView->SetList(UnreachedFirst(all, [lowest](int step) { return step <= lowest; }));
  // Points past the top are capped for the label: 1500 against a top of 1200 reads "1200/1200".
  _currentLocalPoint->SetText(Format("{0}/{1}", std::min(lowest, top), top));
  co_return;
}

}  // namespace Game
