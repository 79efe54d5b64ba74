#include "devserver/missions/mission_progress.h"

#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/missions/cleared_missions.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/missions/mission_master.h"
#include "shared/services/mission_service.h"

namespace DevServer {
namespace {

/// One group's progress within its current day, week or term.
struct MissionGroupProgress : RefCounted {
  DateTime PeriodStart;       // The period that the values below belong to.
  Map<int, int> Values;       // Mission id to progress.
  Set<int> ReceivedMissions;  // Mission ids.
  Set<int> ReceivedPanels;    // Panel ids.
  RECORD(MissionGroupProgress, PeriodStart, Values, ReceivedMissions, ReceivedPanels);
};
DEFINE_RECORD(MissionGroupProgress);

struct MissionProgress : RefCounted {
  Map<int, Ref<MissionGroupProgress>> Groups;  // By group id.
  RECORD(MissionProgress, Groups);
};
DEFINE_RECORD(MissionProgress);

int Target(const MissionDetailMaster& mission) { return mission.ConditionValue(); }

Array<Ref<MissionPanelMaster>> PanelsOf(const MissionGroupMaster& group) {
  return MissionPanelMaster::Where([&](const auto& panel) { return panel->GroupPrimaryKey == group.Id; })
      .OrderBy([](const auto& panel) { return panel->Step; });
}

Array<Ref<MissionDetailMaster>> MissionsOf(const MissionPanelMaster& panel) {
  return MissionDetailMaster::Where([&](const auto& mission) { return mission->PanelPrimaryKey == panel.Id; });
}

/// The group's progress, begun afresh when a new game day or week has started since it was counted.
MissionGroupProgress& ProgressOf(const Account& account, const MissionGroupMaster& group) {
  auto& progress = account.Get<MissionProgress>()->Groups.GetOrAdd(group.Id);
  const DateTime start = group.GetMissionOpenPeriod().Start;
  if (!progress || progress->PeriodStart != start) {
    progress = New<MissionGroupProgress>();
    progress->PeriodStart = start;
  }
  return *progress;
}

AchieveState StateOf(const MissionGroupProgress& progress, const MissionDetailMaster& mission) {
  if (progress.ReceivedMissions.Contains(mission.Id)) return AchieveState::Completed;
  return progress.Values.GetValueOrDefault(mission.Id) >= Target(mission) ? AchieveState::JustComplete
                                                                          : AchieveState::None;
}

/// A panel pays once every mission of it has been received.
AchieveState StateOf(const MissionGroupProgress& progress, const MissionPanelMaster& panel) {
  if (progress.ReceivedPanels.Contains(panel.Id)) return AchieveState::Completed;
  return MissionsOf(panel).All([&](const auto& m) { return progress.ReceivedMissions.Contains(m->Id); })
             ? AchieveState::JustComplete
             : AchieveState::None;
}

/// The first step whose panel has not paid; the last step once all have.
int StepOf(const MissionGroupProgress& progress, const MissionGroupMaster& group) {
  int step = 1;
  for (const auto& panel : PanelsOf(group)) {
    step = panel->Step;
    if (!progress.ReceivedPanels.Contains(panel->Id)) break;
  }
  return step;
}

Ref<MissionGroupState> StateOf(const MissionGroupProgress& progress, const MissionGroupMaster& group) {
  const auto state = New<MissionGroupState>();
  state->Step = StepOf(progress, group);
  for (const auto& panel : PanelsOf(group)) {
    const auto panelState = New<MissionPanelState>();
    panelState->State = StateOf(progress, *panel);
    for (const auto& mission : MissionsOf(*panel)) {
      const auto detail = New<MissionDetailState>();
      detail->State = StateOf(progress, *mission);
      detail->Value = std::min(progress.Values.GetValueOrDefault(mission->Id), Target(*mission));
      panelState->Values.Add(mission->Id, detail);
    }
    state->Panels.Add(panel->Id, panelState);
  }
  return state;
}

Array<Ref<MissionGroupMaster>> OpenGroups() {
  return MissionGroupMaster::Where([](const auto& group) { return group->IsValidTerm(); });
}

void GrantAll(const Account& account, const Array<Ref<RewardMaster>>& rewards) {
  for (const auto& reward : rewards) Grant(account, reward->ToReward());
}

void ReceiveMission(const Account& account, MissionGroupProgress& progress, const MissionDetailMaster& mission) {
  const auto& group = *mission.Panel()->Group();
  Require(mission.Panel()->Step <= StepOf(progress, group), ApiStatusCode::DataError);
  Require(StateOf(progress, mission) == AchieveState::JustComplete, ApiStatusCode::DataError);
  progress.ReceivedMissions.Add(mission.Id);
  GrantAll(account, mission.Rewards());
}

void ReceivePanel(const Account& account, MissionGroupProgress& progress, const MissionPanelMaster& panel) {
  Require(StateOf(progress, panel) == AchieveState::JustComplete, ApiStatusCode::DataError);
  progress.ReceivedPanels.Add(panel.Id);
  GrantAll(account, panel.AllCompleteRewards());
}

Ref<MissionGroupMaster> OpenGroup(int id) {
  const auto group = MissionGroupMaster::GetOrDefault(id);
  Require(group && group->IsValidTerm(), ApiStatusCode::DataError);
  return group;
}

}  // namespace

void CountMissions(const Account& account, MissionCondition condition, int amount) {
  for (const auto& group : OpenGroups()) {
    auto& progress = ProgressOf(account, *group);
    const int step = StepOf(progress, *group);
    for (const auto& panel : PanelsOf(*group)) {
      if (panel->Step > step) continue;
      for (const auto& mission : MissionsOf(*panel)) {
        if (mission->ConditionId != int(condition) || progress.ReceivedMissions.Contains(mission->Id)) continue;
        int& value = progress.Values.GetOrAdd(mission->Id);
        const bool reached = value >= Target(*mission);
        value += amount;
        if (!reached && value >= Target(*mission)) AnnounceCleared(account, MissionKind::Mission, mission->Id);
      }
    }
  }
}

HANDLE(IMissionService, GetMissionNotRewardBadgesAsync) {
  const Account me = call.Me();
  Map<MissionCategory, int> badges;
  for (const auto& group : OpenGroups()) {
    auto& progress = ProgressOf(me, *group);
    const int step = StepOf(progress, *group);
    for (const auto& panel : PanelsOf(*group)) {
      if (panel->Step > step) continue;
      int& count = badges.GetOrAdd(group->Category);
      count += StateOf(progress, *panel) == AchieveState::JustComplete;
      for (const auto& mission : MissionsOf(*panel)) count += StateOf(progress, *mission) == AchieveState::JustComplete;
    }
  }
  return badges;
}

HANDLE(IMissionService, GetMissionDetailsAsync, MissionCategory category) {
  const Account me = call.Me();
  const auto response = New<MissionDetailStatusResponse>();
  for (const auto& group : OpenGroups()) {
    if (group->Category == category) response->Groups.Add(group->Id, StateOf(ProgressOf(me, *group), *group));
  }
  return response;
}

HANDLE(IMissionService, ReceiveDetailRewardAsync, int detailId) {
  const Account me = call.Me();
  const auto mission = MissionDetailMaster::GetOrDefault(detailId);
  Require(mission != nullptr, ApiStatusCode::DataError);
  ReceiveMission(me, ProgressOf(me, *OpenGroup(mission->Panel()->GroupPrimaryKey)), *mission);
  return me.Changes();
}

HANDLE(IMissionService, ReceivePanelRewardAsync, int panelId) {
  const Account me = call.Me();
  const auto panel = MissionPanelMaster::GetOrDefault(panelId);
  Require(panel != nullptr, ApiStatusCode::DataError);
  ReceivePanel(me, ProgressOf(me, *OpenGroup(panel->GroupPrimaryKey)), *panel);
  return me.Changes();
}

HANDLE(IMissionService, ReceiveGroupAllRewardsAsync, int groupId) {
  const Account me = call.Me();
  const auto group = OpenGroup(groupId);
  auto& progress = ProgressOf(me, *group);
  // A panel that pays opens the next step, whose missions may already be claimable too.
  for (bool paid = true; paid;) {
    paid = false;
    const int step = StepOf(progress, *group);
    for (const auto& panel : PanelsOf(*group)) {
      if (panel->Step > step) continue;
      for (const auto& mission : MissionsOf(*panel)) {
        if (StateOf(progress, *mission) == AchieveState::JustComplete) ReceiveMission(me, progress, *mission);
      }
      if (StateOf(progress, *panel) == AchieveState::JustComplete) {
        ReceivePanel(me, progress, *panel);
        paid = true;
      }
    }
  }
  const auto response = New<MissionGroupReceiveResponse>();
  response->Group = StateOf(progress, *group);
  response->Inventory = me.Changes();
  return response;
}

CONTROL_COMMAND(CountMissionCondition, "mission-count CONDITION [AMOUNT]") {
  const Account account = call.LastSignedIn();
  CountMissions(account, MissionCondition(ParseInt(arguments[0])), arguments.Count() > 1 ? ParseInt(arguments[1]) : 1);
  return "counted";
}

}  // namespace DevServer
