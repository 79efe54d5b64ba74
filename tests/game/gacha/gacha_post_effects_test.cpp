/*
 * Checks by captured pixels, material values and node states how the draw animation's full-screen
 * effects, ring images and flare ring behave. The effect tests hand an effect to the applier,
 * which shows a stretched pass image with that effect's material while it is enabled and hides it
 * again when disabled or when the awaited piece is cancelled. The ring image test compares points
 * inside and outside a cut segment. The flare tests clone a template into a ring, where Initialize
 * has to come before PlayAsync for anything to grow. Changes are followed by RunFrames or
 * RunSeconds, since components pass their state on as frames run.
 */
#include "engine/async/waits.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/rendering.h"
#include "engine/render/shader.h"
#include "game/gacha/animation/block_distortion_post_effect.h"
#include "game/gacha/animation/gacha_animation_ring_image.h"
#include "game/gacha/animation/gacha_stage_pieces.h"
#include "game/gacha/animation/unit_logo_distortion_post_effect.h"
#include "tests/engine/ui/ui_test.h"

namespace Game {
namespace {

// Inverting makes the pass easy to prove: the red stage (1, 0, 0) comes out as cyan (0, 1, 1),
// which happens only if the shader really reads what was drawn behind it. It stands at namespace
// scope so that it exists before the markup asks for it by name.
const Shader InvertBackdrop("Test/InvertBackdrop", "vec4 Shade() { return vec4(1.0 - SharpBackdrop(vec2(0.0)).rgb, 1.0); }");

class GachaPostEffects : public UiTest {
 protected:
  /// The colour at a distance from the middle of the screen, y up.
  static Color32 At(int x, int y) {
    // Bitmap rows count downwards, so y is subtracted; the extra 1 puts y = 0 on the row just
    // above the middle. On a screen 1000 high, y = 40 reads row 459. Each call captures the screen
    // anew, so run frames before it to see a change.
    const Bitmap screen = Rendering::Capture();
    return screen.Pixel(screen.Width() / 2 + x, screen.Height() / 2 - 1 - y);
  }
};

// The applier starts disabled and its pass image inactive, so the first reading shows the bare red
// stage.
TEST_F(GachaPostEffects, TheApplierDrawsTheStageThroughTheCurrentEffectsOwnMaterialOnlyWhileEnabled) {
  Show(R"(<Image color="red"/>
          <Node name="Invert" component="GachaAnimationPostEffect" effectMaterial="Test/InvertBackdrop"/>
          <Node name="Tear" component="BlockDistortionPostEffect" effectMaterial="Gacha/BlockDistortion"/>
          <Node name="Noise" component="UnitLogoDistortionPostEffect" effectMaterial="Gacha/UnitLogoDistortion"
                distortionX="250" useColor="true"/>
          <Node name="Applier" component="GachaAnimationPostEffectApplier" anchor="stretch" pass="#Pass" enabled="false">
            <Image id="Pass" anchor="stretch" raycastTarget="false" active="false"/>
          </Node>)");
  const auto applier = Get<GachaAnimationPostEffectApplier>("Applier");
  const auto invert = Get<GachaAnimationPostEffect>("Invert");
  const auto tear = Get<BlockDistortionPostEffect>("Tear");
  EXPECT_EQ(At(0, 0), ToColor32(Color::Red));

  applier->SetCurrentEffect(invert);
  applier->SetEnabled(true);
  RunFrames();
  EXPECT_EQ(At(0, 0), ToColor32(Color::Cyan));
  EXPECT_EQ(Get<Image>("Pass")->GetMaterial(), invert->EffectMaterial());
  // Were a new copy made on each call, values written to one would never reach the material on the
  // pass image.
  EXPECT_EQ(invert->EffectMaterial(), invert->EffectMaterial());  // one copy, kept

  // Switching effects while applied, and the fields the clips animate reach the material every frame.
  tear->DistortionX = 250;
  applier->SetCurrentEffect(tear);
  RunFrames();
  EXPECT_EQ(Get<Image>("Pass")->GetMaterial(), tear->EffectMaterial());
  // The field is in thousandths of the shader's value: 250 arrives as 0.25, and 40 as 0.04 further
  // down. The second change, made while the effect is running, shows that the value is not copied
  // only once at the switch.
  EXPECT_FLOAT_EQ(tear->EffectMaterial()->GetFloat("_DistortionX"), 0.25f);
  tear->DistortionX = 40;
  RunFrames();
  EXPECT_FLOAT_EQ(tear->EffectMaterial()->GetFloat("_DistortionX"), 0.04f);

  // Its distortion and colour switch come from the markup, not from code. Switches reach the
  // shader as floats, 1 for on; the Sobel filter is on although the markup does not mention it.
  const auto noise = Get<UnitLogoDistortionPostEffect>("Noise");
  applier->SetCurrentEffect(noise);
  noise->SetBackgroundColor(Color::Green);
  RunFrames();
  const auto& material = noise->EffectMaterial();
  EXPECT_FLOAT_EQ(material->GetFloat("_DistortionX"), 0.25f);
  EXPECT_FLOAT_EQ(material->GetFloat("_UseSobelFilter"), 1);
  EXPECT_FLOAT_EQ(material->GetFloat("_UseColorMap"), 1);
  EXPECT_EQ(material->GetColor("_BackgroundColor"), Color::Green);

  applier->SetEnabled(false);
  RunFrames();
  EXPECT_FALSE(Get<Image>("Pass")->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(At(0, 0), ToColor32(Color::Red));
}

TEST_F(GachaPostEffects, ARingShowsOnlyItsSegmentAndOnlyWithAMaterialThatReadsIt) {
  // A square of 200: its top right quarter lies between 0 and 90 degrees, its corners beyond the radius of 1.
  Show(R"(<Image name="Ring" size="200" component="GachaAnimationRingImage" material="Gacha/Ring" startAngle="90"/>
          <Image name="Plain" size="200" y="300" component="GachaAnimationRingImage" material="UI/Grayscale"
                 startAngle="90"/>)");
  const Color32 white = ToColor32(Color::White);
  const Color32 black = ToColor32(Color::Black);
  // Points are measured against a half side of 100. (40, 40) lies at 45 degrees, inside the
  // quarter that startAngle 90 cuts away, so the black screen shows through. (-95, -95) is about
  // 134 from the middle, a radius of 1.34, and stays empty whatever the segment.
  EXPECT_EQ(At(40, 40), black);
  EXPECT_EQ(At(-40, 40), white);
  EXPECT_EQ(At(40, -40), white);
  EXPECT_EQ(At(-95, -95), black);
  // The plain image is centred at y = 300, so this is its own (40, 40), the very point that is cut
  // from the ring.
  EXPECT_EQ(At(40, 340), white);  // no ring properties: drawn as it is

  // Switched off, the material's own values hold: the whole ring.
  Get<GachaAnimationRingImage>("Ring")->SetEnabled(false);
  RunFrames();
  EXPECT_EQ(At(40, 40), white);
  EXPECT_EQ(At(-95, -95), black);
}

TEST_F(GachaPostEffects, ACancelledPieceTakesItsEffectOff) {
  Show(R"(<Node name="Tear" component="BlockDistortionPostEffect" effectMaterial="Gacha/BlockDistortion"/>
          <Node name="Applier" component="GachaAnimationPostEffectApplier" anchor="stretch" pass="#Pass" enabled="false">
            <Image id="Pass" anchor="stretch" raycastTarget="false" active="false"/>
          </Node>)");
  const auto applier = Get<GachaAnimationPostEffectApplier>("Applier");
  CancellationTokenSource skip;
  // The effect should last as long as the task passed in. Cancelling that task must reach the
  // returned one as a cancellation and still run the clean-up, or the distortion would stay over
  // the screen after a skip.
  const Task<> played = applier->ApplyWhileAsync(Get<BlockDistortionPostEffect>("Tear"), Delay(10, skip.Token()));
  RunFrames();
  EXPECT_TRUE(Get<Image>("Pass")->GetGameObject()->IsActiveSelf());
  skip.Cancel();
  RunFrames();
  EXPECT_TRUE(played.IsCanceled());
  EXPECT_FALSE(applier->IsEnabled());
  EXPECT_FALSE(Get<Image>("Pass")->GetGameObject()->IsActiveSelf());
}

// The lists for colours, intensities and scales have five entries and are indexed by the card's
// number itself, so a 4 takes the last: red, 80 and scale 2. Entry 3 differs in all three, which
// exposes an index that is off by one.
class GachaFlareRing : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Show(R"(<Node name="Ring" component="GachaCircularFlare" anchor="center" size="0" radius="100" interval="0.5"
                  duration="0.2" colors="#FFF, #FFF, #FFF, #FFF, #F00" intensities="100, 100, 100, 50, 80"
                  scales="1, 1, 1, 1, 2" flareGlow="#Glow" flareStreak="#Streak"
                  flareShimmer="#Shimmer" flareAnimationDirector="#Glint">
              <Node id="_controllerBase" name="Flare" component="GachaFlare" size="0" light="#Position"
                    axisCenter="#Center" elements="#Glow, #Streak, #Shimmer, #Glint" hueTinted="#Glint">
                <Node id="Position" name="Position" anchor="center" size="0"/>
                <Node id="Center" name="Center" anchor="center" size="0"/>
                <Image id="Glow" name="Glow" anchor="center" size="20"/>
                <Image id="Streak" name="Streak" anchor="center" size="10"/>
                <Image id="Shimmer" name="Shimmer" anchor="center" size="5"/>
                <Image id="Glint" name="Glint" anchor="center" size="30" active="false"/>
              </Node>
            </Node>)");
  }
  Ref<GachaCircularFlare> Ring() const { return Get<GachaCircularFlare>("Ring"); }
  /// The ring's children of one name, in their order.
  Array<Ref<GameObject>> Named(std::string_view name) const {
    // Only direct children are searched, so the template's own nodes, still inside it, are not
    // counted.
    return Get<Transform>("Ring")->GetGameObject()->Children().Where(
        [&](const Ref<GameObject>& child) { return child->Name() == name; });
  }
};

TEST_F(GachaFlareRing, TenCardsMakeTenFlaresClockwiseFromTheTopGroupedByKindAndTheHighOnesGlint) {
  Ring()->Initialize({1, 2, 3, 4, 3, 3, 2, 1, 4, 3});
  ASSERT_EQ(Ring()->Flares().Count(), 10);
  const auto lights = Named("Position");
  ASSERT_EQ(lights.Count(), 10);
  // Moved to the front in name order, the last flare's node of each name comes first.
  const auto placeOf = [&](int flare) { return lights[9 - flare]->GetTransform()->LocalPosition(); };
  EXPECT_LT(Distance(placeOf(0), {0, 100, 0}), 1e-3f);
  // Ten flares share 360 degrees, 36 apiece. Sine goes to x and cosine to y, so angles start at
  // the top and turn clockwise: flare 1 stands near (58.8, 80.9).
  const float step = 36 * DegToRad;
  EXPECT_LT(Distance(placeOf(1), {100 * std::sin(step), 100 * std::cos(step), 0}), 1e-3f);  // clockwise
  EXPECT_LT(Distance(placeOf(5), {0, -100, 0}), 1e-3f);

  // Every node stands in the ring, each name in one run, after the template.
  const auto& children = Get<Transform>("Ring")->GetGameObject()->Children();
  // One template, plus seven nodes for each flare: the clone's root and its light, centre, glow,
  // streak, shimmer and glint, all lifted out into the ring.
  EXPECT_EQ(children.Count(), 1 + 10 * 7);
  // Neighbours of the same name collapse into one entry, so a node out of its group would make its
  // name appear twice.
  std::vector<std::string> runs;
  for (const auto& child : children) {
    if (runs.empty() || runs.back() != child->Name()) runs.push_back(child->Name());
  }
  EXPECT_EQ(runs, (std::vector<std::string>{"Streak", "Shimmer", "Position", "Glow", "Glint", "Flare(Clone)",
                                            "Center", "Flare"}));
  const auto glints = Named("Glint");
  // Flares 3 and 8 are the two 4s in the list; the template's glint is inactive and the others
  // stay that way.
  for (int flare = 0; flare < 10; ++flare)
    EXPECT_EQ(glints[9 - flare]->IsActiveSelf(), flare == 3 || flare == 8) << flare;

  // Elements follow their light, start at scale 0 and take the intensity of their rarity.
  RunFrames();
  const auto glow = Named("Glow")[9 - 3]->GetComponent<Image>();
  EXPECT_LT(Distance(glow->GetTransform()->Position(), lights[9 - 3]->GetTransform()->Position()), 1e-3f);
  EXPECT_EQ(glow->GetTransform()->LocalScale(), Vector3::Zero);
  EXPECT_FLOAT_EQ(glow->Alpha(), 0.8f);
  // The alpha already carries the intensity of 0.8, so it is set to 1 to compare the colour alone.
  EXPECT_EQ(ToColor32(glow->GetColor().WithAlpha(1)), ToColor32(Color::Red));
}

TEST_F(GachaFlareRing, FlaresGrowInTurnAndASkipStartsTheRestAtOnce) {
  // A ring that was never set up, as for a draw of two, has nothing to grow.
  EXPECT_TRUE(Ring()->PlayAsync().IsCompleted());

  Ring()->Initialize({1, 4, 2});
  const Skip skip;
  Ring()->SkipBy(skip);
  const Task<> growing = Ring()->PlayAsync();
  // Growth takes 0.2 seconds and starts are 0.5 apart, so at 0.3 the first flare is full and the
  // second has not begun.
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(Ring()->Flares()[0]->Scale(), 1);
  EXPECT_FLOAT_EQ(Ring()->Flares()[1]->Scale(), 0);
  skip.Press();
  RunFrames();
  // A skip ends the wait normally, not as a cancellation, so a caller awaiting it carries on.
  // Without the press, the third flare would not start until 1.0 seconds.
  EXPECT_TRUE(growing.IsCompleted());
  EXPECT_FALSE(growing.IsCanceled());
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(Ring()->Flares()[1]->Scale(), 2);
  EXPECT_FLOAT_EQ(Ring()->Flares()[2]->Scale(), 1);
}

}  // namespace
}  // namespace Game
