/*
 * Plays a per-character text animation on a real text and checks its timing, its final quads and
 * its use of random numbers; the per-character colour data is tested without a text. ShowText must
 * come first in a test, since it builds the nodes and hands the text to the animation.
 */
#include "game/gacha/animation/kinetic_typo.h"

#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

using KineticTypo::AnimationData;
using KineticTypo::KineticTypoAnimationBase;
using KineticTypo::SimpleShowAnimation;

class KineticText : public UiTest {
 protected:
  Ref<SimpleShowAnimation> ShowText(const std::string& text, bool randomize = false) {
    Show(R"(<Text id="_text" name="Flavour" text=")" + text + R"(" fontSize="40" width="1200" wrap="false"/>
            <Node name="Typo" component="SimpleShowAnimation" startPosition="0 -40 0" positionCurve="0 0; 1 1"
                  colorCurve="0 0; 0.5 1" randomizeOrder=")" +
         (randomize ? "true" : "false") + R"(" randomizeState="7"/>)");
    const auto typo = Get<SimpleShowAnimation>("Typo");
    typo->SetTMP_Text(Get<Text>("Flavour"));
    return typo;
  }
};

TEST_F(KineticText, CharactersStartOneAfterAnotherAndEndInTheirPlaces) {
  const auto typo = ShowText("ab c");
  const auto text = Get<Text>("Flavour");
  // A copy from before the play, because the animation edits the text's own quads.
  const auto laidOut = Array<GlyphQuad>{text->EditQuads()[0]};
  typo->SetTotalDuration(1.5f);
  EXPECT_FLOAT_EQ(typo->IntervalText(), 0.25f);  // (1.5 - 0.5) / 4 characters, the space among them
  const auto play = typo->PlayAsync({});
  RunFrames();
  EXPECT_FALSE(text->EditQuads()[3].IsVisible);  // 'c' starts 0.75 s in
  RunSeconds(2);
  ASSERT_TRUE(play.IsCompleted());
  EXPECT_TRUE(text->EditQuads()[3].IsVisible);
  EXPECT_EQ(text->EditQuads()[0].Positions[0].y, laidOut[0].Positions[0].y);
  EXPECT_EQ(text->EditQuads()[0].Colors[0].a, 255);

  // Durations: a very long one stops at the slowest speed.
  typo->SetDurationText(1e6f);
  // A character takes 0.5 s at speed 1, so 0.25 s needs speed 2, while 1e6 s would need 0.0000005
  // and is held at MinSpeed.
  EXPECT_FLOAT_EQ(typo->Speed(), KineticTypoAnimationBase::MinSpeed);
  typo->SetDurationText(0.25f);
  EXPECT_FLOAT_EQ(typo->Speed(), 2);
}

TEST_F(KineticText, AShuffledOrderRepeatsAndLeavesTheGamesChanceAlone) {
  const auto typo = ShowText("abcdef", /*randomize=*/true);
  Random::Seed(42);
  // Draws from a copy of the seeded source, which leaves the game's own source where it was. If
  // the shuffle drew from that one, the number after the play would differ.
  const int expected = [] {
    RandomSource copy = Random::Source();
    return copy.Range(0, 1000);
  }();
  Await(typo->PlayAsync({}), 600);
  EXPECT_EQ(Random::Range(0, 1000), expected);
}

TEST(KineticTypoData, ColoursChangeButKeepTheirOpacity) {
  AnimationData blank;
  blank.ChangeRGB({10, 20, 30, 40});
  EXPECT_EQ(blank.CurrentColors[0], (Color32{0, 0, 0, 255}));  // never held a character

  GlyphQuad quad;
  quad.IsVisible = true;
  quad.Colors.fill({255, 255, 255, 128});
  AnimationData data;
  data.Reset(1, quad, false);
  data.ChangeRGB({10, 20, 30, 255});
  // The 255 passed in is ignored and the quad's 128 stays, in the current and the source colours
  // alike.
  EXPECT_EQ(data.CurrentColors[3], (Color32{10, 20, 30, 128}));
  EXPECT_EQ(data.SrcColors[0], (Color32{10, 20, 30, 128}));
  // 5 is halfway from 0 to 10, so it maps halfway from 100 to 200.
  EXPECT_FLOAT_EQ(KineticTypoAnimationBase::Map(5, 0, 10, 100, 200), 150);
}

}  // namespace
}  // namespace Game
