/*
 * Counts what players do towards missions and achievements, and pays their rewards. The Count
 * functions raise stored counters and announce a mission or achievement at the moment its counter
 * crosses the target. No state is stored as such: StateOf and IsClaimable derive it from the
 * counters and the sets of received ids, and the handlers, badges and home data read it from
 * there. A claim checks that state, marks the id as received and then grants. Group progress is
 * reached through ProgressOf, which starts it anew when the group's period changes.
 */
#include "devserver/missions/mission_progress.h"

#include "devserver/accounts/rewards.h"
#include "devserver/frame/handlers.h"
#include "devserver/home/home_data.h"
#include "devserver/missions/cleared_missions.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/missions/achievement_master.h"
#include "game/masters/missions/mission_master.h"
#include "game/masters/music/chart_master.h"
#include "shared/services/mission_service.h"

namespace DevServer {
namespace {

/// One group's progress within its current day, week or term.
struct MissionGroupProgress : RefCounted {
  DateTime PeriodStart;       // The period that the values below belong to.
  // Raw sums, which may run past the target; StateOf caps them for the answer.
  Map<int, int> Values;       // Mission id to progress.
  Set<int> ReceivedMissions;  // Mission ids.
  Set<int> ReceivedPanels;    // Panel ids.
  RECORD(MissionGroupProgress, PeriodStart, Values, ReceivedMissions, ReceivedPanels);
};
DEFINE_RECORD(MissionGroupProgress);

// LoginDay stands outside the groups, so that a group starting afresh does not let the same day's
// login count again.
struct MissionProgress : RefCounted {
  Map<int, Ref<MissionGroupProgress>> Groups;  // By group id.
  DateTime LoginDay;                           // The game day whose login has been counted.
  RECORD(MissionProgress, Groups, LoginDay);
};
DEFINE_RECORD(MissionProgress);

/// Achievements count for as long as the account lives.
struct AchievementProgress : RefCounted {
  // Kept by condition, so achievements with the same condition share one count: at 12, a target of
  // 10 is reached and one of 50 is not.
  Map<int, int> Values;  // Condition id to its count.
  Set<int> Received;     // Achievement ids.
  RECORD(AchievementProgress, Values, Received);
};
DEFINE_RECORD(AchievementProgress);

// Takes the interface, so that missions and achievements are measured by the same value.
int Target(const IMissionDetail& mission) { return mission.ConditionValue(); }

int ValueOf(const AchievementProgress& progress, const AchievementMaster& achievement) {
  return progress.Values.GetValueOrDefault(achievement.ConditionId);
}

// Looks at the count alone, so it stays true after the reward has been received.
bool IsReached(const AchievementProgress& progress, const AchievementMaster& achievement) {
  return ValueOf(progress, achievement) >= Target(achievement);
}

bool IsClaimable(const AchievementProgress& progress, const AchievementMaster& achievement) {
  return !progress.Received.Contains(achievement.Id) && IsReached(progress, achievement);
}

Array<Ref<AchievementMaster>> ClaimableAchievements(const AchievementProgress& progress) {
  return AchievementMaster::Where([&](const auto& a) { return IsClaimable(progress, *a); });
}

// Checks the claim itself, so its callers need not: an achievement that is short of its target or
// already received is refused before anything is granted.
Ref<Inventory> ReceiveAchievement(const Account& account, const AchievementMaster& achievement) {
  const auto progress = account.Get<AchievementProgress>();
  Require(IsClaimable(*progress, achievement), ApiStatusCode::DataError);
  progress->Received.Add(achievement.Id);
  for (const auto& reward : achievement.Rewards()) Grant(account, reward->ToReward());
  return account.Changes();
}

// In the order of their steps, which StepOf relies on when it stops at the first panel that is not
// done.
Array<Ref<MissionPanelMaster>> PanelsOf(const MissionGroupMaster& group) {
  return MissionPanelMaster::Where([&](const auto& panel) { return panel->GroupPrimaryKey == group.Id; })
      .OrderBy([](const auto& panel) { return panel->Step; });
}

Array<Ref<MissionDetailMaster>> MissionsOf(const MissionPanelMaster& panel) {
  return MissionDetailMaster::Where([&](const auto& mission) { return mission->PanelPrimaryKey == panel.Id; });
}

/// The group's progress, begun afresh when a new game day or week has started since it was counted.
MissionGroupProgress& ProgressOf(const Account& account, const MissionGroupMaster& group) {
  // A reference to the map's own entry, null for a group not seen before, so the assignment below
  // replaces what the account stores.
  auto& progress = account.Get<MissionProgress>()->Groups.GetOrAdd(group.Id);
  const DateTime start = group.GetMissionOpenPeriod().Start;
  // Any other start begins afresh, an earlier one too, as after a change of the clock. Counts and
  // received ids go together, so the missions can be earned and claimed again in the new period.
  if (!progress || progress->PeriodStart != start) {
    progress = New<MissionGroupProgress>();
    progress->PeriodStart = start;
  }
  return *progress;
}

// The received set is asked first and outranks the count. With a target of 3, a count of 2 is
// None, 3 is JustComplete, and once the id is in ReceivedMissions the state is Completed.
AchieveState StateOf(const MissionGroupProgress& progress, const MissionDetailMaster& mission) {
  if (progress.ReceivedMissions.Contains(mission.Id)) return AchieveState::Completed;
  return progress.Values.GetValueOrDefault(mission.Id) >= Target(mission) ? AchieveState::JustComplete
                                                                          : AchieveState::None;
}

bool AllReceived(const MissionGroupProgress& progress, const MissionPanelMaster& panel) {
  return MissionsOf(panel).All([&](const auto& m) { return progress.ReceivedMissions.Contains(m->Id); });
}

/// A panel pays once every mission of it has been received; one without a reward of its own is then done.
AchieveState StateOf(const MissionGroupProgress& progress, const MissionPanelMaster& panel) {
  if (progress.ReceivedPanels.Contains(panel.Id)) return AchieveState::Completed;
  if (!AllReceived(progress, panel)) return AchieveState::None;
  // Without a reward of its own a panel goes from None straight to Completed, so ReceivePanel
  // refuses it.
  return panel.AllCompleteRewardsPrimaryKey.IsEmpty() ? AchieveState::Completed : AchieveState::JustComplete;
}

/// The first step whose panel is not done; the last step once all are.
int StepOf(const MissionGroupProgress& progress, const MissionGroupMaster& group) {
  // Stands for a group without panels.
  int step = 1;
  for (const auto& panel : PanelsOf(group)) {
    step = panel->Step;
    // A panel whose own reward still waits is JustComplete and holds the step back. With steps 1,
    // 2 and 3, and only the first done, the answer is 2; with all done it is 3.
    if (StateOf(progress, *panel) != AchieveState::Completed) break;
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
      // A count of 7 for a target of 5 is shown as 5.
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

// The progress passed in must be that of the mission's own group, since the step is worked out
// from it.
void ReceiveMission(const Account& account, MissionGroupProgress& progress, const MissionDetailMaster& mission) {
  const auto& group = *mission.Panel()->Group();
  // A mission of a later step can have reached its target already, because CountMissions counts
  // Tutorial groups ahead of their step. Its reward still waits for the step to open.
  Require(mission.Panel()->Step <= StepOf(progress, group), ApiStatusCode::DataError);
  // Refuses a mission that is short of its target as well as one already received.
  Require(StateOf(progress, mission) == AchieveState::JustComplete, ApiStatusCode::DataError);
  progress.ReceivedMissions.Add(mission.Id);
  GrantAll(account, mission.Rewards());
}

// Needs no check of the step: the panel is JustComplete only when its missions have been received,
// and ReceiveMission holds those to the step.
void ReceivePanel(const Account& account, MissionGroupProgress& progress, const MissionPanelMaster& panel) {
  Require(StateOf(progress, panel) == AchieveState::JustComplete, ApiStatusCode::DataError);
  progress.ReceivedPanels.Add(panel.Id);
  GrantAll(account, panel.AllCompleteRewards());
}

// Refuses an unknown id and a group outside its term alike, so neither can be claimed from.
Ref<MissionGroupMaster> OpenGroup(int id) {
  const auto group = MissionGroupMaster::GetOrDefault(id);
  Require(group && group->IsValidTerm(), ApiStatusCode::DataError);
  return group;
}

}  // namespace

// Counts one given mission whatever its condition is. A mission without a panel or group, or of a
// closed group, is passed over in silence rather than refused, so a caller may report it at any
// time.
void CountMission(const Account& account, const MissionDetailMaster& mission, int amount) {
  const auto panel = mission.Panel();
  const auto group = panel ? panel->Group() : nullptr;
  if (!group || !group->IsValidTerm()) return;
  auto& progress = ProgressOf(account, *group);
  // The step limit holds here for Tutorial groups too, unlike in CountMissions.
  if (panel->Step > StepOf(progress, *group) || progress.ReceivedMissions.Contains(mission.Id)) return;
  int& value = progress.Values.GetOrAdd(mission.Id);
  // Taken before the amount is added, so that only the crossing is announced: with a target of 3,
  // going from 2 to 4 announces the mission, and going from 4 to 5 does not.
  const bool reached = value >= Target(mission);
  value += amount;
  if (!reached && value >= Target(mission)) AnnounceCleared(account, MissionKind::Mission, mission.Id);
}

// Raises the condition's achievement count and every open mission that waits for the condition in
// a step the player may work on.
void CountMissions(const Account& account, MissionCondition condition, int amount) {
  // The game day begins GameLogicHours after midnight. If that value is 4, 03:00 on the 2nd still
  // belongs to the 1st, and 04:00 starts the 2nd.
  if (condition == MissionCondition::Login) {
    // A login counts once a game day, however often the player signs in.
    const DateTime day = DateTimeHelper::Now().AddHours(-GetValue(CommonValueType::GameLogicHours)).Date();
    const auto missions = account.Get<MissionProgress>();
    // Leaves before any counter moves, so another sign-in on that day adds to neither achievements
    // nor missions.
    if (missions->LoginDay == day) return;
    missions->LoginDay = day;
  }
  const auto achievements = account.Get<AchievementProgress>();
  // The old count has to be read before the next line raises it. One call can cross several
  // targets: from 9 to 12, achievements with targets of 10 and 12 are both announced, and one with
  // a target of 9 is not.
  const int before = achievements->Values.GetValueOrDefault(int(condition));
  const int after = achievements->Values.GetOrAdd(int(condition)) += amount;
  for (const auto& achievement : AchievementMaster::GetList()) {
    if (achievement->ConditionId == int(condition) && before < Target(*achievement) && after >= Target(*achievement)) {
      AnnounceCleared(account, MissionKind::Achievement, achievement->Id);
    }
  }
  for (const auto& group : OpenGroups()) {
    auto& progress = ProgressOf(account, *group);
    // Tutorial groups count in all their steps at once. For the others the step can be fixed
    // before the loop, since counting receives nothing and so cannot open the next one.
    const int step = group->Category == MissionCategory::Tutorial ? INT_MAX : StepOf(progress, *group);
    for (const auto& panel : PanelsOf(*group)) {
      if (panel->Step > step) continue;
      for (const auto& mission : MissionsOf(*panel)) {
        // A received mission no longer counts, so its value stays as it was when the reward was
        // paid.
        if (mission->ConditionId != int(condition) || progress.ReceivedMissions.Contains(mission->Id)) continue;
        int& value = progress.Values.GetOrAdd(mission->Id);
        const bool reached = value >= Target(*mission);
        value += amount;
        if (!reached && value >= Target(*mission)) AnnounceCleared(account, MissionKind::Mission, mission->Id);
      }
    }
  }
}

// LiveClear and FullCombo count once a play, the difficulties once a chart: a cleared medley of
// three Hard charts adds 1 to LiveClear and 3 to HardClear. Charts of other difficulties add to
// LiveClear and FullCombo only.
void CountLiveMissions(const Account& account, const JudgedPlay& play) {
  if (!play.IsCleared()) return;
  CountMissions(account, MissionCondition::LiveClear);
  if (IsFullCombo(play.ClearRank)) CountMissions(account, MissionCondition::FullCombo);
  for (const auto& chart : play.Charts) {
    if (chart->Difficulty == ChartDifficulty::Normal) CountMissions(account, MissionCondition::NormalClear);
    if (chart->Difficulty == ChartDifficulty::Hard) CountMissions(account, MissionCondition::HardClear);
    if (chart->Difficulty == ChartDifficulty::Expert) CountMissions(account, MissionCondition::ExpertClear);
  }
}

/// Home shows the beginners' button until every beginners' mission has been received.
ON_HOME_DATA(OfferBeginnersMissions) {
  // Asks for received missions, not reached ones, and ignores the panels' own rewards. Without an
  // open Tutorial group it is false.
  data.BeginnerMissionAvailable = OpenGroups().Any([&](const auto& group) {
    if (group->Category != MissionCategory::Tutorial) return false;
    const auto& progress = ProgressOf(account, *group);
    return PanelsOf(*group).Any([&](const auto& panel) {
      return MissionsOf(*panel).Any([&](const auto& m) { return !progress.ReceivedMissions.Contains(m->Id); });
    });
  });
}

// Counts what a claim would accept now, so a reached mission of a later step is left out. If both
// missions of a panel are reached, the count is 2; the panel's own reward joins it only once both
// have been received.
int UnclaimedRewardCount(const Account& account, MissionCategory category) {
  int count = 0;
  for (const auto& group : OpenGroups()) {
    if (group->Category != category) continue;
    auto& progress = ProgressOf(account, *group);
    const int step = StepOf(progress, *group);
    for (const auto& panel : PanelsOf(*group)) {
      if (panel->Step > step) continue;
      count += StateOf(progress, *panel) == AchieveState::JustComplete;
      for (const auto& mission : MissionsOf(*panel)) count += StateOf(progress, *mission) == AchieveState::JustComplete;
    }
  }
  return count;
}

HANDLE(IMissionService, GetMissionNotRewardBadgesAsync) {
  const Account me = call.Me();
  Map<MissionCategory, int> badges;
  // No claimable achievement means no entry at all, while the category of an open group gets its
  // entry even at 0.
  if (const int claimable = ClaimableAchievements(*me.Get<AchievementProgress>()).Count()) {
    badges.Add(MissionCategory::Achievement, claimable);
  }
  for (const auto& group : OpenGroups()) {
    // UnclaimedRewardCount already adds up all open groups of the category, so a second group of
    // the same one must not be counted again.
    if (!badges.ContainsKey(group->Category)) badges.Add(group->Category, UnclaimedRewardCount(me, group->Category));
  }
  return badges;
}

// Lists every panel of each matching group, those of later steps included; the group's Step tells
// which are open.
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
  // OpenGroup runs before ProgressOf, so a claim on a closed group is refused without touching its
  // stored progress.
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

// Pays in passes until one pays no panel. A panel is paid at most once, so the passes come to an
// end.
HANDLE(IMissionService, ReceiveGroupAllRewardsAsync, int groupId) {
  const Account me = call.Me();
  const auto group = OpenGroup(groupId);
  auto& progress = ProgressOf(me, *group);
  // A panel that pays opens the next step, whose missions may already be claimable too.
  for (bool paid = true; paid;) {
    paid = false;
    // Worked out anew in each pass. When the panel of step 1 is paid, step 2 is still skipped in
    // that pass, and the next one reaches it.
    const int step = StepOf(progress, *group);
    for (const auto& panel : PanelsOf(*group)) {
      if (panel->Step > step) continue;
      // Missions go before their panel, because receiving the last of them is what makes the
      // panel's own reward claimable in the same pass.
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
  // Built after the loop, so that it shows the states and the step as the payments left them.
  response->Group = StateOf(progress, *group);
  response->Inventory = me.Changes();
  return response;
}

/// By achievement chain: the first achievement not yet received with its count, and the others whose reward waits. A
/// chain whose every achievement is received has none.
HANDLE(IMissionService, GetAchievementStatusAsync) {
  const auto progress = call.Me().Get<AchievementProgress>();
  Map<int, Ref<AchievementStatus>> chains;
  // The order by Sequence decides which achievement of a chain becomes the current one.
  for (const auto& achievement : AchievementMaster::GetList().OrderBy([](const auto& a) { return a->Sequence; })) {
    // The entry is made before received achievements are skipped, so a finished chain still
    // appears, with a CurrentId of 0.
    auto& chain = chains.GetOrAdd(achievement->GroupId);
    if (!chain) chain = New<AchievementStatus>();
    if (progress->Received.Contains(achievement->Id)) continue;
    // If the first of three is received and the other two are reached, the second becomes
    // CurrentId and the third goes into ClearNotRewardIds. The second is not listed there, though
    // its reward waits too; its Value shows that it is reached.
    if (chain->CurrentId == 0) {
      chain->CurrentId = achievement->Id;
      chain->Value = ValueOf(*progress, *achievement);
    } else if (IsClaimable(*progress, *achievement)) {
      chain->ClearNotRewardIds.Add(achievement->Id);
    }
  }
  return chains;
}

HANDLE(IMissionService, ReceiveAchievementRewardAsync, int achievementId) {
  const auto achievement = AchievementMaster::GetOrDefault(achievementId);
  Require(achievement != nullptr, ApiStatusCode::DataError);
  return ReceiveAchievement(call.Me(), *achievement);
}

HANDLE(IMissionService, ReceiveAllAchievementReward2Async) {
  const Account me = call.Me();
  const auto progress = me.Get<AchievementProgress>();
  const auto response = New<AchievementRewardResponse>();
  // The list is complete before the first payment, so marking ids as received does not disturb the
  // loop.
  for (const auto& achievement : ClaimableAchievements(*progress)) {
    ReceiveAchievement(me, *achievement);
    response->ReceivedIds.Add(achievement->Id);
  }
  // Covers all achievements, not just those paid. Those that share a condition repeat the same
  // count, which is not capped at the target.
  for (const auto& achievement : AchievementMaster::GetList()) {
    response->CurrentValues.Add(achievement->Id, ValueOf(*progress, *achievement));
  }
  response->Inventory = me.Changes();
  return response;
}

// Takes the condition as its number, and an amount of 1 if none is given. The login condition
// keeps its limit of once a game day here too.
CONTROL_COMMAND(CountMissionCondition, "mission-count CONDITION [AMOUNT]") {
  const Account account = call.LastSignedIn();
  CountMissions(account, MissionCondition(ParseInt(arguments[0])), arguments.Count() > 1 ? ParseInt(arguments[1]) : 1);
  return "counted";
}

CONTROL_COMMAND(UnclaimMission, "mission-unclaim MISSION_ID (its reward claimable again, its count kept)") {
  const auto mission = MissionDetailMaster::GetOrDefault(ParseInt(arguments[0]));
  Require(mission != nullptr, ApiStatusCode::DataError);
  auto& progress = ProgressOf(call.LastSignedIn(), *OpenGroup(mission->Panel()->GroupPrimaryKey));
  Require(progress.ReceivedMissions.Contains(mission->Id), ApiStatusCode::DataError);
  // With its count kept, the mission goes from Completed back to JustComplete. A panel whose own
  // reward was received stays Completed, but one without such a reward is no longer done, and the
  // group's step falls back to it.
  progress.ReceivedMissions.Remove(mission->Id);
  return "unclaimed";
}

CONTROL_COMMAND(UnclaimMissionPanel,
                "mission-panel-unclaim PANEL_ID (its own reward claimable again, its missions kept received)") {
  const auto panel = MissionPanelMaster::GetOrDefault(ParseInt(arguments[0]));
  Require(panel != nullptr, ApiStatusCode::DataError);
  auto& progress = ProgressOf(call.LastSignedIn(), *OpenGroup(panel->GroupPrimaryKey));
  // Only a reward that was paid can be paid again: a panel still waiting for its missions stays as it is.
  Require(progress.ReceivedPanels.Contains(panel->Id), ApiStatusCode::DataError);
  // The missions are still received, so the panel becomes JustComplete again. The group's step
  // falls back to this panel, and later steps stay closed to claims until it is received once
  // more.
  progress.ReceivedPanels.Remove(panel->Id);
  return "unclaimed";
}

CONTROL_COMMAND(ResetAchievements, "achievement-reset (every achievement unclaimed again, its count kept)") {
  const auto progress = call.LastSignedIn().Get<AchievementProgress>();
  // Read before the set is cleared, since the command answers with how many achievements it made
  // unclaimed.
  const int received = progress->Received.Count();
  progress->Received.Clear();
  return ToString(received);
}

// Includes achievements whose reward has been received, because being cleared depends on the count
// alone.
Array<int> ClearedAchievementIds(const Account& account, EventType eventType) {
  const auto progress = account.Get<AchievementProgress>();
  return AchievementMaster::Where([&](const auto& achievement) {
           return achievement->EventType == eventType && IsReached(*progress, *achievement);
         }).Select([](const auto& achievement) { return achievement->Id; });
}

}  // namespace DevServer
