/*
 * Checks how the floors of one tower are listed and which of them can be played. The fixture fills
 * in master rows for two towers, and the single test feeds maps of floor order to high score into
 * ForTower for tower 1. It then compares status, order and score floor by floor, reading the list
 * from its end because the highest floor comes first.
 */
#include "game/challenges/all_star/tower_stage_list_data.h"
#include "game/masters/challenges/tower_master.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

class TowerFloors : public MasterTest {
 protected:
  TowerFloors() {
    Fill<TowerMaster>("Id", "[1], [2]");
    // Tower 1's floors in master order 1 to 4; tower 2's single floor must not mix in.
    Fill<TowerStageMaster>("TowerPrimaryKey Order TargetScore",
                           "[1, 1, 100], [1, 2, 200], [2, 1, 50], [1, 3, 300], [1, 4, 400]");
  }
};

TEST_F(TowerFloors, FloorsAreClearedInOrderAndListedHighestFirst) {
  using enum TowerStageStatus;
  const struct {
    const char* Why;
    Map<int, int> HighScores;
    Array<TowerStageStatus> Expected;  // floors 1 to 4
  } cases[] = {
      {"no scores: only the first floor is open", {}, {Available, Locked, Locked, Locked}},
      {"a score at the target clears", {{1, 100}, {2, 199}}, {Cleared, Available, Locked, Locked}},
      {"all cleared", {{1, 100}, {2, 200}, {3, 300}, {4, 999}}, {Cleared, Cleared, Cleared, Cleared}},
      {"a cleared floor past the open one stays open, those above it locked",
       {{1, 100}, {3, 300}},
       {Cleared, Available, Available, Locked}},
      {"further on it is locked", {{4, 400}}, {Available, Locked, Locked, Locked}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Why);
    const auto floors = TowerStageListData::ForTower(TowerMaster::Get(1), c.HighScores);
    // Stops here on a wrong count, since the loop reads floors[3] down to floors[0]. A row of
    // tower 2 mixed in would make it five.
    ASSERT_EQ(floors.Count(), 4);
    for (int i = 0; i < 4; ++i) {
      const auto& floor = floors[3 - i];
      EXPECT_EQ(floor->Master->Order, i + 1);
      EXPECT_EQ(floor->Status, c.Expected[i]) << "floor " << i + 1;
      // A floor without a score must show 0, and a locked one still shows its score: 400 for floor
      // 4 in the last case.
      EXPECT_EQ(floor->HighScore, c.HighScores.GetValueOrDefault(i + 1));
    }
  }
}

}  // namespace
}  // namespace Game
