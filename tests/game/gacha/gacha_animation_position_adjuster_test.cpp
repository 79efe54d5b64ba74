#include "game/gacha/animation/gacha_animation_position_adjuster.h"

#include "engine/render/screen.h"
#include "tests/engine/ui/ui_test.h"

namespace Game {
namespace {

class GachaAnimationPositionAdjusterTest : public UiTest {
 protected:
  /// Where the two targets stand once the adjuster has started on a screen of that size.
  std::pair<Vector3, Vector3> PlacedOn(Vector2Int screen, const std::string& axes) {
    Screen::SetNativeSize(screen);
    Show(R"(<Node id="A" name="A" anchor="center" size="10" x="5" y="6"/><Node id="B" name="B" anchor="center" size="10" x="-5"/>
            <Node anchor="center" size="0" component="GachaAnimationPositionAdjuster" targets="#A, #B"
                  aspectRatio1="16 9" aspectRatio2="4 3" minRatio="4 3" maxRatio="21 9"
                  position1="0 0 0" position2="90 -45 9" )" + axes + "/>");
    return {Get<Transform>("A")->LocalPosition(), Get<Transform>("B")->LocalPosition()};
  }
};

TEST_F(GachaAnimationPositionAdjusterTest, TargetsFollowTheScreensShapeWithinItsLimitsOnTheChosenAxes) {
  struct Case {
    Vector2Int Screen;
    std::string Axes;
    Vector3 A;
    Vector3 B;
  };
  // Between 16:9 and 4:3 the ratio runs 1.778 to 1.333: every 0.0444 of it moves a target a tenth of the way.
  for (const auto& [screen, axes, a, b] : {
           Case{{1920, 1080}, "", {0, 0, 0}, {0, 0, 0}},
           Case{{1024, 768}, "", {90, -45, 9}, {90, -45, 9}},
           Case{{1600, 1000}, "", {36, -18, 3.6f}, {36, -18, 3.6f}},  // 1.6, between the two
           Case{{2100, 1080}, "", {-33.75f, 16.875f, -3.375f}, {-33.75f, 16.875f, -3.375f}},  // 1.944, beyond 16:9
           Case{{800, 800}, "", {90, -45, 9}, {90, -45, 9}},  // narrower than the narrowest: as 4:3
           Case{{3000, 1000}, "", {-112.5f, 56.25f, -11.25f}, {-112.5f, 56.25f, -11.25f}},  // wider than 21:9: as it
           Case{{1024, 768}, R"(adjustY="false" adjustZ="false")", {90, 6, 0}, {90, 0, 0}},
           Case{{1024, 768}, R"(adjustX="false" adjustY="false" adjustZ="false")", {5, 6, 0}, {-5, 0, 0}},
       }) {
    const auto [placedA, placedB] = PlacedOn(screen, axes);
    const auto near = [](Vector3 got, Vector3 want) { return (got - want).Magnitude() < 0.01f; };
    EXPECT_TRUE(near(placedA, a)) << screen.x << "x" << screen.y << " " << axes << ": A at " << placedA.x << ","
                                  << placedA.y << "," << placedA.z;
    EXPECT_TRUE(near(placedB, b)) << screen.x << "x" << screen.y << " " << axes << ": B at " << placedB.x << ","
                                  << placedB.y << "," << placedB.z;
  }
}

}  // namespace
}  // namespace Game
