/*
 * Turns the masters and the server's progress into what the mission screen lists: its categories,
 * the achievement rows, the open groups with their badges, and one group's content. Progress is
 * nested by group, panel and mission, and the lookups at the top treat a gap at any level as not
 * started. MissionGroupContent::Of builds the rows, then works out from them what can be claimed
 * in one go, which ReceiveAllRewards flattens into a reward list.
 */
#include "game/missions/mission_top/mission_top_model.h"

#include "game/masters/challenges/grade_masters.h"

namespace Game {
namespace {

// Null when the group, the panel or the mission has no entry, or an empty one. Callers then use a
// value of 0 or the state None.
const Shared::MissionDetailState* FindState(const Map<int, Ref<Shared::MissionGroupState>>& groups,
                                            const Ref<MissionDetailMaster>& mission) {
  const auto* group = groups.Find(mission->Panel()->Group()->Id);
  if (!group || !*group) return nullptr;
  const auto* panel = (*group)->Panels.Find(mission->Panel()->Id);
  if (!panel || !*panel) return nullptr;
  const auto* state = (*panel)->Values.Find(mission->Id);
  return state && *state ? state->Get() : nullptr;
}

AchieveState StateOf(const Map<int, Ref<Shared::MissionGroupState>>& groups, const Ref<MissionDetailMaster>& mission) {
  const auto* state = FindState(groups, mission);
  return state ? state->State : AchieveState::None;
}

// Step 0 stands for a group without progress.
int ReachedStep(const Map<int, Ref<Shared::MissionGroupState>>& groups, int groupId) {
  const auto* group = groups.Find(groupId);
  return group && *group ? (*group)->Step : 0;
}

}  // namespace

Array<MissionCategory> GetMissionTopCategories() {
  auto categories =
      MissionGroupMaster::GetList()
          .Where([](const auto& group) { return group->IsValidTerm() && group->Category != MissionCategory::Tutorial; })
          .Select([](const auto& group) { return group->Category; })
          .Distinct();
  // Achievements are not taken from the mission groups, so their category is added by hand. This
  // also keeps the list from ever being empty.
  categories.Add(MissionCategory::Achievement);
  return categories;
}

// The remembered category wins over the asked one, and Daily is used when neither is given. Only
// that one choice is checked: if it is not on offer, the first category is taken, so the list must
// not be empty.
MissionCategory ChooseOpeningCategory(std::optional<MissionCategory> remembered, std::optional<MissionCategory> asked,
                                      const Array<MissionCategory>& categories) {
  const MissionCategory chosen = remembered.value_or(asked.value_or(MissionCategory::Daily));
  return categories.Contains(chosen) ? chosen : categories.First();
}

AchievementRows AchievementRows::From(const Map<int, Ref<Shared::AchievementStatus>>& statuses) {
  Array<AchievementRow> waiting, current;
  for (const auto& status : statuses.Values()) {
    // These are cleared but unpaid. Their value is set to the goal, so a goal of 10 shows as 10 of
    // 10.
    for (const int id : status->ClearNotRewardIds) {
      const auto master = AchievementMaster::Get(id);
      waiting.Add({master, master->ConditionValue()});
    }
    // The current id may have no master, and then the status adds no current row.
    if (const auto master = AchievementMaster::GetOrDefault(status->CurrentId)) current.Add({master, status->Value});
  }
  AchievementRows rows;
  // Higher event types come first, which puts event achievements above ordinary ones.
  rows.Rows =
      waiting.Concat(current).OrderByDescending([](const AchievementRow& row) { return int(row.Master->EventType); });
  rows.RewardedIds = waiting.Select([](const AchievementRow& row) { return row.Master->Id; });
  // A current achievement that has reached its goal can be claimed too, so its id joins the
  // waiting ones.
  for (const auto& row : current) {
    if (row.IsReached()) rows.RewardedIds.Add(row.Master->Id);
  }
  return rows;
}

// Goes through the panels, so a group without any panel is left out. Distinct is needed because a
// group with three panels would otherwise appear three times.
Array<Ref<MissionGroupMaster>> GetOpenGroups(MissionCategory category) {
  return MissionPanelMaster::GetList()
      .Where([category](const auto& panel) {
        return panel->Group()->Category == category && panel->Group()->IsValidTerm();
      })
      .Select([](const auto& panel) { return panel->Group(); })
      .Distinct();
}

// Counts missions that are reached but unclaimed, in steps already open. A panel's completion
// reward is not counted.
int GetGroupBadge(const Ref<MissionGroupMaster>& group, const Map<int, Ref<Shared::MissionGroupState>>& groups) {
  if (!groups.ContainsKey(group->Id)) return 0;
  const int step = ReachedStep(groups, group->Id);
  return MissionDetailMaster::GetList()
      .Where([&](const auto& mission) {
        return mission->Panel()->Group() == group && mission->Panel()->Step <= step &&
               StateOf(groups, mission) == AchieveState::JustComplete;
      })
      .Count();
}

MissionGroupContent MissionGroupContent::Of(const Ref<MissionGroupMaster>& group,
                                            const Map<int, Ref<Shared::MissionGroupState>>& groups) {
  MissionGroupContent content;
  content.Group = group;
  const auto missions =
      MissionDetailMaster::Where([&](const auto& mission) { return mission->Panel()->Group() == group; });
  const auto* groupState = groups.Find(group->Id);
  const Shared::MissionGroupState* progress = groupState && *groupState ? groupState->Get() : nullptr;
  const bool isChart = group->Category == MissionCategory::Chart;

  Array<MissionCellModel> panels;
  // A Chart group gets no panel rows, so the panel-based results below stay empty for it.
  if (!isChart) {
    for (const auto& panel : MissionPanelMaster::Where([&](const auto& panel) { return panel->Group() == group; })) {
      const auto own = missions.Where([&](const auto& mission) { return mission->Panel() == panel; });
      panels.Add(MissionCellModel::PanelCompletion(panel, own, progress));
    }
  }
  const auto missionCells = missions.Select([&](const auto& mission) {
    const auto* state = FindState(groups, mission);
    // The value is copied into the row here, because the counts below compare CurrentValue without
    // the progress map.
    return MissionCellModel(mission, state ? state->Value : 0);
  });
  const auto all = panels.Concat(missionCells);
  content.Total = all.Count();
  content.Reached =
      all.Where([](const MissionCellModel& cell) { return cell.CurrentValue >= cell.ConditionValue; }).Count();

  if (isChart) {
    // A grade is open once each mission it depends on has at least been reached; claiming that
    // mission's reward is not required. A grade without such conditions is open from the start.
    const auto open = GradeMusicListMaster::Where([&](const auto& grade) {
      return grade->Mission() && grade->Mission()->Panel()->Group() == group &&
             grade->OpenConditionMissionDetails().All(
                 [&](const auto& needed) { return StateOf(groups, needed) != AchieveState::None; });
    });
    content.Total = open.Count();
    content.Cells = missionCells.Where([&](const MissionCellModel& cell) {
      return open.Any([&](const auto& grade) { return grade->Mission() == cell.DetailMaster; });
    });
  } else {
    content.Cells = all.OrderBy([&](const MissionCellModel& cell) {
      const bool received = cell.IsPanelCompletion() ? cell.State == AchieveState::Completed
                                                     : StateOf(groups, cell.DetailMaster) == AchieveState::Completed;
      // False sorts before true, so unclaimed rows lead and each half runs by step: an unclaimed
      // row of step 2 stands above a claimed one of step 1.
      return std::tuple(received, cell.Step);
    });
  }

  const auto reachedPanels =
      panels.Where([](const MissionCellModel& cell) { return cell.CurrentValue >= cell.ConditionValue; });
  // A panel counts here once its missions are reached, even if some are unclaimed. PanelCompletion
  // gives such a panel the state None, which passes this test, and those missions are collected in
  // CompletePanels below.
  content.AllCompletePanels =
      reachedPanels.Where([](const MissionCellModel& cell) { return cell.State != AchieveState::Completed; })
          .OrderBy([](const MissionCellModel& cell) { return cell.Step; });
  // Finishing a panel makes the next step claimable: with steps 1 and 2 reached this is 3. With
  // none reached, only step 1 is. It must be set before CompletePanels, whose filter reads it.
  content.ReceivableStep = reachedPanels.IsEmpty()
                               ? 1
                               : 1 + reachedPanels.Select([](const MissionCellModel& cell) { return cell.Step; }).Max();
  content.CompletePanels = missions.Where([&](const auto& mission) {
    return StateOf(groups, mission) == AchieveState::JustComplete && mission->Panel()->Step <= content.ReceivableStep;
  });
  return content;
}

// Missions come before panels, and equal rewards are not merged, so the same item can appear
// several times.
Array<Ref<Reward>> MissionGroupContent::ReceiveAllRewards() const {
  Array<Ref<Reward>> rewards;
  for (const auto& mission : CompletePanels) {
    for (const auto& reward : mission->Rewards()) rewards.Add(reward->ToReward());
  }
  for (const auto& panel : AllCompletePanels) {
    for (const auto& reward : panel.Rewards) rewards.Add(reward->ToReward());
  }
  return rewards;
}

}  // namespace Game
