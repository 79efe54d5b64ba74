/*
 * Presses a button, a tap area and a plain picture lying over a full-size detector, to see which
 * presses reach the stage.
 */
#include "engine/ui/button.h"
#include "game/gacha/animation/gacha_animation_pieces.h"
#include "tests/engine/ui/ui_test.h"

namespace Game {
namespace {

class GachaStageTap : public UiTest {};

TEST_F(GachaStageTap, APressTapsTheStageUnlessAControlAboveItTakesThePress) {
  Show(R"(<Node name="Piece" component="GachaAnimationTapDetector" anchor="stretch"/>
          <Image name="Picture" anchor="left" size="300"/>
          <HitArea name="TapArea" anchor="right" size="600 1080" component="GachaAnimationTapArea"/>
          <Button name="Skip" anchor="top-right" size="200 100" text="スキップ"/>)");
  const auto detector = Get<GachaAnimationTapDetector>("Piece");
  int skips = 0;
  const auto clicks = Get<Button>("Skip")->OnClick().Subscribe([&] { ++skips; });

  // The skips are a running total: the button counts its own press in the first row, and the later
  // rows must leave it at 1.
  const struct {
    const char* where;
    bool isTapped;
    int skips;
  } cases[] = {{"Skip", false, 1}, {"TapArea", true, 1}, {"Picture", true, 1}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.where);
    // Clears the tap of the row before, which would otherwise pass for this one's.
    detector->Reset();
    Tap(expected.where);
    EXPECT_EQ(detector->IsTapped(), expected.isTapped);
    EXPECT_EQ(skips, expected.skips);
  }
}

}  // namespace
}  // namespace Game
