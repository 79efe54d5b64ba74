/*
 * Works out how mission rows look from master tables and the group states a server would send,
 * then compares the look field by field. The fixture fills the tables and parses the states afresh
 * for each test, and Look pairs one mission's master row with them. Tests change those shared
 * states in place and ask for the look again. Rows for completing a whole panel pass through the
 * same MissionCellLook::Of as single missions.
 */
#include "engine/serialization/json.h"
#include "game/missions/mission_top/mission_cell_model.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

// Group 1 (daily) has reached step 2. Panel 10 is step 1, panel 20 step 2, panel 30 step 3; group 2 is a chart group.
class MissionCells : public MasterTest {
 protected:
  MissionCells() {
    // Missions refer to a command by id: 0 is the row without a command and 5 one that has it, and
    // whether an unfinished mission's button works depends on that difference.
    Fill<CommandMaster>("Id Command", R"([0, ""], [5, "MusicSelect"])");
    Fill<RewardMaster>("Id", "[1], [2]");
    Fill<MissionGroupMaster>("Id Category", R"([1, "Daily"], [2, "Chart"])");
    Fill<MissionPanelMaster>("Id Group Step AllCompleteRewards",
                             "[10, 1, 1, [2]], [20, 1, 2, [2]], [30, 1, 3, [2]], [40, 2, 1, []]");
    Fill<MissionDetailMaster>("Id Panel Title ConditionValues Rewards CommandMaster", R"(
        [101, 10, "Play 3 lives", [3], [1], 5], [102, 10, "Read a story", [1], [1], 0],
        [201, 20, "Train a card", [2], [1], 0], [301, 30, "Draw once", [1], [1], 5], [401, 40, "Clear a grade", [1], [1], 0])");
    // Panel states and mission states are separate: panel 10 still waits to pay although both its
    // missions are received, and 401 is Completed in a chart group, where that does not cover its
    // row.
    groups = JsonSerializer::Deserialize<Map<int, Ref<Shared::MissionGroupState>>>(R"({
        "1": {"Step": 2, "Panels": {
          "10": {"State": "JustComplete", "Values": {"101": {"State": "Completed", "Value": 3},
                                                     "102": {"State": "Completed", "Value": 1}}},
          "20": {"State": "None", "Values": {"201": {"State": "JustComplete", "Value": 7}}},
          "30": {"State": "None", "Values": {"301": {"State": "JustComplete", "Value": 1}}}}},
        "2": {"Step": 1, "Panels": {"40": {"State": "None", "Values": {"401": {"State": "Completed", "Value": 1}}}}}})");
  }

  MissionCellLook Look(int mission) const {
    return MissionCellLook::Of(MissionCellModel(MissionDetailMaster::Get(mission), 0), groups);
  }

  Map<int, Ref<Shared::MissionGroupState>> groups;
};

TEST_F(MissionCells, ARowShowsItsStepItsProgressAndWhetherItCanBeReceived) {
  const struct {
    int Mission;
    bool MainVisible, Interactable, Cover, NotArrived, Receive;
    const char* Progress;
  } cases[] = {
      {101, false, false, true, false, false, "3/3"},  // received
      {201, true, true, false, false, true, "2/2"},    // past its goal: the goal on both sides
      {301, true, false, false, true, false, "1/1"},   // complete, but step 3 is not open
      {401, true, true, false, false, false, "1/1"},   // a chart mission is never received, and can be played again
  };
  for (const auto& test : cases) {
    const auto look = Look(test.Mission);
    EXPECT_EQ(look.MainVisible, test.MainVisible) << test.Mission;
    EXPECT_EQ(look.MainInteractable, test.Interactable) << test.Mission;
    EXPECT_EQ(look.ReceivedCover, test.Cover) << test.Mission;
    EXPECT_EQ(look.NotArrived, test.NotArrived) << test.Mission;
    EXPECT_EQ(look.ReceiveVisible, test.Receive) << test.Mission;
    // The button's text and the receive mark exclude each other: where one shows, the other is
    // hidden.
    EXPECT_EQ(look.ButtonTextVisible, !test.Receive) << test.Mission;
    EXPECT_EQ(look.ProgressText, test.Progress) << test.Mission;
  }
  // A value of 7 against a goal of 2 would give 3.5, so the bar is held at full.
  EXPECT_EQ(Look(201).Fill, 1.f);
  EXPECT_EQ(Look(301).ButtonText, "挑戦不可");
  // The text names the step still to be cleared, here 2, not step 3 to which the row belongs.
  EXPECT_EQ(Look(301).NotArrivedText, "<color=#d9fd70>【STEP2】</color>をクリアで挑戦可能");
  EXPECT_EQ(Look(201).ButtonText, "挑戦する");
}

TEST_F(MissionCells, AMissionWithoutACommandIsUsableOnlyOnceComplete) {
  // Value and state are both set back, as the progress text follows the value and the receive mark
  // the state.
  groups.At(1)->Panels.At(20)->Values.At(201)->Value = 1;
  groups.At(1)->Panels.At(20)->Values.At(201)->State = AchieveState::None;
  EXPECT_FALSE(Look(201).MainInteractable);
  EXPECT_FALSE(Look(201).ReceiveVisible);
  EXPECT_EQ(Look(201).ProgressText, "1/2");
  // With a command the detail opens at any progress.
  groups.At(1)->Step = 3;
  // 301 was JustComplete all along; moving the group to step 3 is enough to open it and let it be
  // received.
  EXPECT_TRUE(Look(301).MainInteractable);
  EXPECT_TRUE(Look(301).ReceiveVisible);
}

TEST_F(MissionCells, APanelPaysOnlyOnceItsMissionsAreReceived) {
  // Builds the completion row from the panel's missions and the present state of group 1, so it
  // has to be called again after a state changes.
  const auto panel = [&](int id) {
    const auto missions = MissionDetailMaster::Where([&](const auto& m) { return m->Panel()->Id == id; });
    return MissionCellModel::PanelCompletion(MissionPanelMaster::Get(id), missions, groups.At(1).Get());
  };
  const auto first = panel(10);
  EXPECT_EQ(first.State, AchieveState::JustComplete);
  EXPECT_EQ(first.Title, "ミッションを全て達成する");
  EXPECT_EQ(first.Rewards.Count(), 1);
  EXPECT_TRUE(MissionCellLook::Of(first, groups).ReceiveVisible);
  EXPECT_EQ(MissionCellLook::Of(first, groups).ProgressText, "2/2");

  // Panel 20's mission waits to be received, so its own reward is not offered even when the server says so.
  groups.At(1)->Panels.At(20)->State = AchieveState::JustComplete;
  const auto second = panel(20);
  EXPECT_EQ(second.State, AchieveState::None);
  EXPECT_FALSE(MissionCellLook::Of(second, groups).ReceiveVisible);
  // A mission that waits counts as reached, so 201 gives 1 of 1 while the panel's reward is held
  // back.
  EXPECT_EQ(MissionCellLook::Of(second, groups).ProgressText, "1/1");

  groups.At(1)->Panels.At(10)->State = AchieveState::Completed;
  const auto received = MissionCellLook::Of(panel(10), groups);
  EXPECT_TRUE(received.ReceivedCover);
  EXPECT_FALSE(received.ReceiveVisible);
}

}  // namespace
}  // namespace Game
