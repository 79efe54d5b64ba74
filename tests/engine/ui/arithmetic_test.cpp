/*
 * Checks the arithmetic behind layouts and scrolling on plain numbers, without a scene. Distribute
 * writes starts and sizes into the items it is given, and ScrollPhysics::Step advances a position
 * and velocity held by the caller.
 */
#include <gtest/gtest.h>

#include "engine/ui/flex.h"
#include "engine/ui/scroll_physics.h"

namespace Engine {
namespace {

TEST(Flex, PlacesItemsOnALineOf320WithGapsOf10) {
  const FlexItem fixed{.Preferred = 50};
  const struct {
    const char* Name;
    std::vector<FlexItem> Items;
    Justify Spare;
    std::vector<float> StartsAndSizes;
  } cases[] = {
      {"centred", {fixed, fixed}, Justify::Center, {105, 50, 165, 50}},
      {"between", {fixed, fixed, fixed}, Justify::Between, {0, 50, 135, 50, 270, 50}},
      {"shares", {fixed, {.Preferred = 200, .Grow = 1}, {.Grow = 4}}, Justify::End, {0, 50, 60, 50, 120, 200}},
      {"capped share", {{.Max = 60, .Grow = 1}, {.Grow = 1}}, Justify::Start, {0, 60, 70, 250}},
      {"longest gives way",
       {fixed, {.Preferred = 900, .Shrinks = true}, {.Preferred = 70, .Shrinks = true}},
       Justify::Start,
       {0, 50, 60, 180, 250, 70}},
      {"overflow",
       {{.Preferred = 300}, {.Preferred = 90, .Min = 40, .Shrinks = true}},
       Justify::Start,
       {0, 300, 310, 40}},
  };
  // Copied, because Distribute changes the items in place. Growing items share what the fixed ones
  // and the gaps leave, whatever they prefer: 320 - 20 - 50 = 250, split 1 to 4 into 50 and 200. A
  // capped item passes its excess on, 310 - 60 = 250. When space is short the longest gives way
  // first, so 900 falls to 180 and 70 stays.
  for (auto row : cases) {
    Distribute(row.Items, 320, 10, row.Spare);
    for (size_t index = 0; index < row.Items.size(); ++index) {
      EXPECT_NEAR(row.Items[index].Start, row.StartsAndSizes[index * 2], 0.01) << row.Name;
      EXPECT_NEAR(row.Items[index].Size, row.StartsAndSizes[index * 2 + 1], 0.01) << row.Name;
    }
  }
  const FlexItem tabs[] = {{.Preferred = 40, .Grow = 1}, {.Preferred = 100, .Grow = 1}, fixed};
  // Equal shares must each fit the widest of them: 2 x 100 + 50 + 2 x 10 = 270.
  EXPECT_EQ(PreferredLength(tabs, 10), 270);
}

TEST(ScrollPhysics, CoastsAsFarAtAnyFrameRateAndComesToRestInRange) {
  const ScrollPhysics physics{.Max = 1000, .Window = 400};
  const auto rest = [&](float position, float velocity, int rate) {
    // Four seconds at any rate; position and velocity are this lambda's own copies, updated by
    // Step.
    for (int frame = 0; frame < rate * 4; ++frame) physics.Step(position, velocity, 1.0f / static_cast<float>(rate));
    EXPECT_EQ(velocity, 0);
    return position;
  };
  EXPECT_NEAR(rest(0, 2000, 30), physics.CoastDistance(2000), 4);
  EXPECT_NEAR(rest(0, 2000, 120), physics.CoastDistance(2000), 4);
  // Thrown past the end at 1000, or started before 0, the position springs back to the exact
  // limit.
  EXPECT_EQ(rest(900, 5000, 60), 1000);
  EXPECT_EQ(rest(-150, 0, 60), 0);

  // However far the pull, the content gives by less than the window's 400.
  EXPECT_GT(physics.Resist(-100000), -400);
  EXPECT_NEAR(physics.Unresist(physics.Resist(1300)), 1300, 0.1);
}

}  // namespace
}  // namespace Engine
