#include "engine/serialization/json.h"
#include "game/missions/beginners/beginners_mission_presenter.h"
#include "tests/support/masters.h"

namespace Game {

// A chain of four beginners' missions, one a step, listed by id whatever their panels' order; group 2 is over.
class BeginnersMissions : public MasterTest {
 protected:
  BeginnersMissions() {
    Fill<CommandMaster>("Id", "[0]");
    Fill<MissionGroupMaster>(
        "Id Category StartDate EndDate",
        R"([1, "Tutorial", "2030-01-01", "2030-12-31"], [2, "Tutorial", "2029-01-01", "2029-02-01"],
                                [3, "Daily", "2030-01-01", "2030-12-31"])");
    Fill<MissionPanelMaster>("Id Group Step", "[13, 1, 3], [11, 1, 1], [12, 1, 2], [14, 1, 4], [20, 2, 1], [30, 3, 1]");
    Fill<MissionDetailMaster>("Id Panel ConditionValues",
                              "[103, 13, [1]], [101, 11, [1]], [102, 12, [1]], [104, 14, [1]], [201, 20, [1]], "
                              "[301, 30, [1]]");
  }

  Ref<BeginnersMissionCellContext> ContextOf(int step, const char* states) const {
    const auto answer = JsonSerializer::Deserialize<Ref<Shared::MissionDetailStatusResponse>>(
        R"({"Groups": {"1": {"Step": )" + std::to_string(step) + R"(, "Panels": )" + states + "}}}");
    return BeginnersMissionCellContext::From(BeginnersMissionCellListView::GetMissionDetails(), answer);
  }
};

TEST_F(BeginnersMissions, TheChainIsTheOpenBeginnersGroupsMissionsByIdAndTheCharacterStandsOnTheLastReceived) {
  const auto missions = BeginnersMissionCellListView::GetMissionDetails();
  EXPECT_EQ(missions.Select([](const auto& m) { return m->Id; }), (Array<int>{101, 102, 103, 104}));

  const struct {
    int Step;
    const char* States;
    int Character, Current;
    Array<int> Pending;
  } cases[] = {
      // Nothing taken: on the first, counting 1 of 4.
      {1, "{}", 0, 101, {}},
      // The first waits; the third, of a later step, waits too and is offered once the second is taken.
      {1,
       R"({"11": {"Values": {"101": {"State": "JustComplete", "Value": 1}}},
              "13": {"Values": {"103": {"State": "JustComplete", "Value": 1}}}})",
       0,
       102,
       {101, 103}},
      // Two taken, the next two wait in a row.
      {3,
       R"({"11": {"Values": {"101": {"State": "Completed", "Value": 1}}},
              "12": {"Values": {"102": {"State": "Completed", "Value": 1}}},
              "13": {"Values": {"103": {"State": "JustComplete", "Value": 1}}},
              "14": {"Values": {"104": {"State": "JustComplete", "Value": 1}}}})",
       1,
       104,
       {103, 104}},  // none is still to begin, so the last is the one worked on
      // All taken: on the last, and nothing to claim.
      {4,
       R"({"11": {"Values": {"101": {"State": "Completed", "Value": 1}}},
              "12": {"Values": {"102": {"State": "Completed", "Value": 1}}},
              "13": {"Values": {"103": {"State": "Completed", "Value": 1}}},
              "14": {"Values": {"104": {"State": "Completed", "Value": 1}}}})",
       3,
       104,
       {}},
  };
  for (const auto& test : cases) {
    const auto context = ContextOf(test.Step, test.States);
    EXPECT_EQ(context->CurrentStep, test.Step);
    EXPECT_EQ(context->CharacterIndex(missions), test.Character) << test.States;
    EXPECT_EQ(context->CurrentChallengeMission->Id, test.Current) << test.States;
    EXPECT_EQ(context->Pending(missions).Select([](const auto& m) { return m->Id; }), test.Pending) << test.States;
  }
}

}  // namespace Game
