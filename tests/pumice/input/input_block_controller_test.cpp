/*
 * Checks how held input blocks combine with the two ways to suspend them, a forced release and
 * giving way. Each call returns a handle whose Dispose ends its effect, and IsBlocking tells the
 * outcome of all handles together. The state is static, so each test disposes of every handle it
 * took.
 */
#include "pumice/input/input_block_controller.h"

#include <gtest/gtest.h>

namespace Pumice {
namespace {

TEST(InputBlock, BlocksGivenBackWhileLiftedDoNotReturn) {
  auto first = InputBlockController::BlockWhileHeld();
  auto second = InputBlockController::BlockWhileHeld();
  auto lift = InputBlockController::ForceReleaseTemporary();
  EXPECT_FALSE(InputBlockController::IsBlocking());

  first.Dispose();
  // A block both taken and given back during the lift must leave no trace, so only the second one
  // counts afterwards.
  InputBlockController::BlockWhileHeld().Dispose();
  lift.Dispose();
  EXPECT_TRUE(InputBlockController::IsBlocking());
  second.Dispose();
  EXPECT_FALSE(InputBlockController::IsBlocking());

  // With its only block given back during the lift, the end of the lift has nothing to restore.
  first = InputBlockController::BlockWhileHeld();
  lift = InputBlockController::ForceReleaseTemporary();
  first.Dispose();
  lift.Dispose();
  EXPECT_FALSE(InputBlockController::IsBlocking());
}

TEST(InputBlock, BlocksTakenWhileGivingWayWaitForItToEnd) {
  auto before = InputBlockController::BlockWhileHeld();
  auto giveWay = InputBlockController::GiveWayWhileHeld();
  EXPECT_FALSE(InputBlockController::IsBlocking());
  auto during = InputBlockController::BlockWhileHeld();
  // The older block goes while suspended, so what blocks after giveWay ends can only be the one
  // taken meanwhile.
  before.Dispose();
  EXPECT_FALSE(InputBlockController::IsBlocking());
  giveWay.Dispose();
  EXPECT_TRUE(InputBlockController::IsBlocking());
  during.Dispose();
  EXPECT_FALSE(InputBlockController::IsBlocking());
}

}  // namespace
}  // namespace Pumice
