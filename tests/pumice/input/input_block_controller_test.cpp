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
  InputBlockController::BlockWhileHeld().Dispose();
  lift.Dispose();
  EXPECT_TRUE(InputBlockController::IsBlocking());
  second.Dispose();
  EXPECT_FALSE(InputBlockController::IsBlocking());

  first = InputBlockController::BlockWhileHeld();
  lift = InputBlockController::ForceReleaseTemporary();
  first.Dispose();
  lift.Dispose();
  EXPECT_FALSE(InputBlockController::IsBlocking());
}

}  // namespace
}  // namespace Pumice
