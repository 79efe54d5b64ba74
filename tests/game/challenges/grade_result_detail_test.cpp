/*
 * Checks when the result detail conceals a chart, using a grade built by hand without master
 * tables.
 */
#include <gtest/gtest.h>

#include "game/challenges/grade/grade_live_result_detail_popup.h"
#include "game/masters/challenges/grade_masters.h"

namespace Game {
namespace {

TEST(GradeResultDetailTest, AHiddenChartStaysSecretUntilThePlayerHasReachedIt) {
  GradeMusicListMaster grade;
  grade.Charts = {22, 32, 42, 52};
  grade.IsHidden = {0, 1, 1, 0};
  struct Case {
    int Index;
    int Discovered;
    bool IsSecret;
  };
  // A chart is secret when it is flagged hidden and its index is greater than the discovered
  // count: index 2 with 1 discovered is secret, index 1 with 1 is not.
  const Case cases[] = {
      {0, 0, false},  // never hidden
      {3, 0, false},
      {1, 0, true},   // hidden and not yet reached
      {2, 1, true},
      {1, 1, false},  // reached at last
      {2, 3, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(GradeLiveResultDetailPopup::IsSecret(grade, each.Index, each.Discovered), each.IsSecret)
        << "chart " << each.Index << " with " << each.Discovered << " reached";
  }
}

}  // namespace
}  // namespace Game
