#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/rendering.h"
#include "engine/render/shader.h"
#include "game/gacha/animation/block_distortion_post_effect.h"
#include "game/gacha/animation/gacha_animation_ring_image.h"
#include "game/gacha/animation/unit_logo_distortion_post_effect.h"
#include "tests/engine/ui/ui_test.h"

namespace Game {
namespace {

const Shader InvertBackdrop("Test/InvertBackdrop", "vec4 Shade() { return vec4(1.0 - SharpBackdrop(vec2(0.0)).rgb, 1.0); }");

class GachaPostEffects : public UiTest {
 protected:
  /// The colour at a distance from the middle of the screen, y up.
  static Color32 At(int x, int y) {
    const Bitmap screen = Rendering::Capture();
    return screen.Pixel(screen.Width() / 2 + x, screen.Height() / 2 - 1 - y);
  }
};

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
  EXPECT_EQ(invert->EffectMaterial(), invert->EffectMaterial());  // one copy, kept

  // Switching effects while applied, and the fields the clips animate reach the material every frame.
  tear->DistortionX = 250;
  applier->SetCurrentEffect(tear);
  RunFrames();
  EXPECT_EQ(Get<Image>("Pass")->GetMaterial(), tear->EffectMaterial());
  EXPECT_FLOAT_EQ(tear->EffectMaterial()->GetFloat("_DistortionX"), 0.25f);
  tear->DistortionX = 40;
  RunFrames();
  EXPECT_FLOAT_EQ(tear->EffectMaterial()->GetFloat("_DistortionX"), 0.04f);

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
  EXPECT_EQ(At(40, 40), black);
  EXPECT_EQ(At(-40, 40), white);
  EXPECT_EQ(At(40, -40), white);
  EXPECT_EQ(At(-95, -95), black);
  EXPECT_EQ(At(40, 340), white);  // no ring properties: drawn as it is

  // Switched off, the material's own values hold: the whole ring.
  Get<GachaAnimationRingImage>("Ring")->SetEnabled(false);
  RunFrames();
  EXPECT_EQ(At(40, 40), white);
  EXPECT_EQ(At(-95, -95), black);
}

}  // namespace
}  // namespace Game
