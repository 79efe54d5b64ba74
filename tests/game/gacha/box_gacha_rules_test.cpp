/*
 * Checks the rules of a box gacha on statuses built by hand: the sizes of the draw buttons, the
 * text of prizes left and when the next box may be opened. A status carries the step, the prizes
 * left by table row and the chosen jackpot, and the master tables turn the step into a box.
 */
#include "game/gacha/box/box_gacha_rules.h"

#include "tests/support/masters.h"

namespace Game {
namespace {

class BoxGacha : public MasterTest {
 protected:
  BoxGacha() {
    Fill<BoxGachaMaster>("Id TableIds JackpotTableId", "[1, [10, 20], 99]");
    // Box 10 holds 30 prizes, box 20 holds 5; 91 and 92 are jackpots.
    Fill<BoxGachaTableMaster>("Id TableId MaxCount", "[1, 10, 20], [2, 10, 10], [3, 20, 5], [91, 99, 1], [92, 99, 1]");
  }

  static Shared::BoxGachaStatus Status(int step, Map<int, int> left, int jackpot) {
    Shared::BoxGachaStatus status;
    status.StepNumber = step;
    status.LeftRewards = std::move(left);
    status.SelectedJackpotId = jackpot;
    return status;
  }
};

TEST_F(BoxGacha, DrawButtonsCountWhatIsLeft) {
  struct Case {
    int left;
    Array<int> counts;
  };
  // The sizes start from 1, 10 and 100, and the first one above what is left is cut to it: 31 left
  // turns 100 into 31, 7 left turns 10 into 7 and keeps 100. With 1 or 0 left nothing is cut.
  for (const auto& [left, counts] : {Case{31, {1, 10, 31}}, Case{15, {1, 10, 15}}, Case{7, {1, 7, 100}},
                                     Case{1, {1, 10, 100}}, Case{0, {1, 10, 100}}})
    EXPECT_EQ(BoxGachaRules::DrawCounts(Status(1, {{1, left}}, 91), 3), counts) << left << " left";
}

TEST_F(BoxGacha, TheJackpotIsOnePrizeOfEveryBoxAndTheLastBoxMustBeEmptied) {
  const auto master = BoxGachaMaster::Get(1);
  // 30 prizes and one jackpot make 31; a jackpot not yet chosen (0) still counts as left.
  EXPECT_EQ(BoxGachaRules::LeftCountText(*master, Status(1, {{1, 20}, {2, 10}}, 0)), "31/31");
  EXPECT_EQ(BoxGachaRules::LeftCountText(*master, Status(1, {{1, 20}, {2, 10}, {91, 1}}, 91)), "31/31");
  // Step 3 falls back to the last box: 2 left of 5 + 1.
  EXPECT_EQ(BoxGachaRules::LeftCountText(*master, Status(3, {{3, 2}, {92, 0}}, 92)), "2/6");  // beyond the tables

  struct Case {
    const char* what;
    Shared::BoxGachaStatus status;
    bool canShift;
  };
  // A box before the last can be left once its jackpot is drawn, even with 3 prizes inside.
  for (const auto& [what, status, canShift] :
       {Case{"jackpot still in the box", Status(1, {{1, 3}, {91, 1}}, 91), false},
        Case{"jackpot drawn", Status(1, {{1, 3}, {91, 0}}, 91), true},
        Case{"last box, jackpot drawn", Status(2, {{3, 1}, {92, 0}}, 92), false},
        Case{"last box, empty", Status(2, {{3, 0}, {92, 0}}, 92), true}})
    EXPECT_EQ(BoxGachaRules::CanShiftNextBox(*master, status), canShift) << what;
}

}  // namespace
}  // namespace Game
