/*
 * Builds the rows of the mission list and decides what a cell displays for each. A row is either a
 * mission, whose state is looked up in the server's progress map on each query, or a panel's
 * completion reward, whose state is worked out once in PanelCompletion. The query methods hide
 * that difference, and MissionCellLook::Of combines their answers with the group's step into plain
 * values for the widgets.
 */
#include "game/missions/mission_top/mission_cell_model.h"

#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/missions_texts.h"

namespace Game {

// Command must stay declared before CommandId, since members are initialized in declaration order
// and CommandId reads it. PanelId and State keep their defaults: a mission row finds both through
// DetailMaster.
MissionCellModel::MissionCellModel(const Ref<MissionDetailMaster>& mission, int value)
    : CurrentValue(value),
      ConditionValue(mission->ConditionValue()),
      Category(mission->Panel()->Group()->Category),
      DetailMaster(mission),
      Title(mission->Title),
      GroupId(mission->Panel()->Group()->Id),
      Rewards(mission->Rewards()),
      Step(mission->Panel()->Step),
      Command(mission->CommandMaster()),
      CommandId(Command ? Command->Id : 0),
      CommandArgument(mission->CommandArgument) {}

// DetailMaster stays null, which is what marks the row as a panel's. With three missions in the
// states Completed, JustComplete and None, the row shows 2 of 3 and its State is None. A null
// progress gives a count of 0.
MissionCellModel MissionCellModel::PanelCompletion(const Ref<MissionPanelMaster>& panel,
                                                   const Array<Ref<MissionDetailMaster>>& missions,
                                                   const Shared::MissionGroupState* progress) {
  MissionCellModel row;
  row.Title = GameText::MissionComplateTitle.ToString();
  row.GroupId = panel->Group()->Id;
  row.PanelId = panel->Id;
  row.Rewards = panel->AllCompleteRewards();
  row.Step = panel->Step;
  row.Category = panel->Group()->Category;
  // Find gives a pointer to a reference, so a missing entry and an empty one are both checked.
  const auto* panelState = progress ? progress->Panels.Find(panel->Id) : nullptr;
  bool allReceived = true;
  for (const auto& mission : missions) {
    const auto* state = panelState && *panelState ? (*panelState)->Values.Find(mission->Id) : nullptr;
    const auto achieved = state && *state ? (*state)->State : AchieveState::None;
    // Reaching the goal is enough to count here, while allReceived needs each mission's reward to
    // be claimed as well.
    if (achieved != AchieveState::None) row.CurrentValue++;
    if (achieved != AchieveState::Completed) allReceived = false;
  }
  row.ConditionValue = missions.Count();
  // The panel's own reward waits until every mission of it has been received.
  row.State = allReceived && panelState && *panelState ? (*panelState)->State : AchieveState::None;
  return row;
}

// Only for mission rows, as it goes through DetailMaster; its callers answer for panel rows first.
// Null means that the server reported nothing for the mission.
const Shared::MissionDetailState* MissionCellModel::MissionState(
    const Map<int, Ref<Shared::MissionGroupState>>& groups) const {
  const auto* group = groups.Find(GroupId);
  if (!group || !*group) return nullptr;
  const auto* panel = (*group)->Panels.Find(DetailMaster->Panel()->Id);
  if (!panel || !*panel) return nullptr;
  const auto* mission = (*panel)->Values.Find(DetailMaster->Id);
  return mission && *mission ? mission->Get() : nullptr;
}

int MissionCellModel::GetMissionConditionValue(const Map<int, Ref<Shared::MissionGroupState>>& groups) const {
  if (IsPanelCompletion()) return CurrentValue;
  const auto* state = MissionState(groups);
  return state ? state->Value : 0;
}

// For a mission this stays true after the reward is received, because only the value is compared;
// for a panel it turns false once State is Completed.
bool MissionCellModel::IsMissionComplete(const Map<int, Ref<Shared::MissionGroupState>>& groups) const {
  if (IsPanelCompletion()) return State == AchieveState::JustComplete;
  return GetMissionConditionValue(groups) >= DetailMaster->ConditionValue();
}

bool MissionCellModel::IsMissionRewardReceived(const Map<int, Ref<Shared::MissionGroupState>>& groups) const {
  if (IsPanelCompletion()) return State == AchieveState::Completed;
  const auto* state = MissionState(groups);
  return state && state->State == AchieveState::Completed;
}

MissionCellLook MissionCellLook::Of(const MissionCellModel& row,
                                    const Map<int, Ref<Shared::MissionGroupState>>& groups) {
  MissionCellLook look;
  bool complete = row.IsMissionComplete(groups);
  // A Chart row never counts as received, so its button stays and no cover is drawn.
  const bool received = row.IsMissionRewardReceived(groups) && row.Category != MissionCategory::Chart;
  const auto* group = groups.Find(row.GroupId);
  // A group that the server did not report has opened no step.
  look.NotArrived = (group && *group ? (*group)->Step : 0) < row.Step;
  // The button needs something to do: a command to follow or a goal that has been reached.
  look.MainInteractable = !received && !look.NotArrived && (row.CommandId != 0 || complete);
  if (row.Category == MissionCategory::Chart && !row.IsPanelCompletion()) {
    // A chart mission is taken up again and again, and is claimable only while the server says so.
    const auto* panel = group && *group ? (*group)->Panels.Find(row.DetailMaster->Panel()->Id) : nullptr;
    const auto* state = panel && *panel ? (*panel)->Values.Find(row.DetailMaster->Id) : nullptr;
    if (!state || !*state || (*state)->State != AchieveState::JustComplete) {
      // This overrides the step check above, so a Chart mission can be opened even while its step
      // is closed.
      look.MainInteractable = true;
      complete = false;
    }
  }
  look.MainVisible = !received;
  look.ReceivedCover = received;
  // Names the step before the row's own: a row of step 3 is formatted with 2.
  look.NotArrivedText = GameText::ChallengeCloseStep.Format(row.Step - 1);
  look.ButtonText = (look.NotArrived ? GameText::ChallengeClose : GameText::Challenge).ToString();
  // Receiving needs the step open and the reward still waiting, not only the goal reached.
  look.ReceiveVisible = complete && !look.NotArrived && !received;
  look.ButtonTextVisible = !look.ReceiveVisible;
  look.Goal = row.IsPanelCompletion() ? row.ConditionValue : row.DetailMaster->ConditionValue();
  // Progress past the goal is cut off, so a value of 7 with a goal of 5 gives "5/5" and a full
  // gauge. A goal of 0 leaves the gauge empty instead of dividing by zero.
  look.Shown = std::min(row.GetMissionConditionValue(groups), look.Goal);
  look.Fill = look.Goal > 0 ? float(look.Shown) / float(look.Goal) : 0.f;
  look.ProgressText = Format("{0}/{1}", look.Shown, look.Goal);
  return look;
}

}  // namespace Game
