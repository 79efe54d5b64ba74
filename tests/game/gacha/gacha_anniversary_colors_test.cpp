#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/serialization/json.h"
#include "engine/render/image.h"
#include "game/gacha/animation/gacha_animation_model.h"
#include "game/gacha/animation/gacha_special_intros.h"
#include "game/gacha/animation/gacha_stage_pieces.h"
#include "engine/text/text.h"
#include "pumice/config.h"
#include "tests/engine/ui/ui_test.h"

namespace Game {
namespace {

class GachaAnniversaryColors : public UiTest {};

// An anniversary card's silhouette and the pictures that slide in beside it are drawn by materials of their own, which
// take her colours: the cut-out her colour, the slide-ins her darks and lights.
TEST_F(GachaAnniversaryColors, TheSilhouetteAndTheSlideInPicturesTakeHerColours) {
  Show(R"(<GachaAnniversarySilhouette name="Silhouette"/>)");
  const auto colors = JsonSerializer::Deserialize<Ref<GachaAnimationCharacterColorData>>(
      R"({"mainColorCode": "#FF3E9A", "charaColorCode": "#27E0F5", "charaWhiteColorCode": "#FFF3A8",
          "charaBlackColorCode": "#1D1452"})");
  Get<GachaAnimationAnniversarySilhouette>("Silhouette")->SetColor(*colors);

  for (const char* name : {"SlideLeft", "SlideRight"}) {
    SCOPED_TRACE(name);
    const auto material = Get<RawImage>(name)->GetMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetColor("_WhiteColor"), colors->CharaWhiteColor());
    EXPECT_EQ(material->GetColor("_BlackColor"), colors->CharaBlackColor());
  }
  const auto cutOut = Get<Transform>("Figure")->GetComponentInChildren<RawImage>(true);
  ASSERT_TRUE(cutOut && cutOut->GetMaterial());
  EXPECT_EQ(cutOut->GetMaterial()->GetShader()->Name(), "Gacha/CharaTint");
  EXPECT_EQ(cutOut->GetMaterial()->GetColor("_RGBMulColor"), colors->CharaColor());
}

// The anniversary rank-up writes its logo in her main colour, through a material of that logo's own: another draw's
// logo, from the same template, keeps its white.
TEST_F(GachaAnniversaryColors, TheRankUpsLogoTakesHerMainColourAlone) {
  // Its sound effect reads the settings' folder of cue sheets; the defaults serve.
  Config::SetInstance(Config{});
  Show(R"(<GachaNextMember name="First"/><GachaNextMember name="Second"/>)");
  const auto colors = JsonSerializer::Deserialize<Ref<GachaAnimationCharacterColorData>>(
      R"({"mainColorCode": "#FF3E9A", "charaColorCode": "#27E0F5", "charaWhiteColorCode": "#FFF3A8",
          "charaBlackColorCode": "#1D1452"})");
  const Skip stop;
  const auto first = Get<GachaAnimationNextMemberAnimation>("First");
  first->SkipBy(stop);
  auto playing = first->PlayAnniversaryRarityUpAsync(colors);
  RunFrames();

  const auto logoOf = [&](std::string_view name) {
    for (const auto& text : Get<Transform>(name)->GetComponentsInChildren<Text>(true)) {
      const auto material = text->GetMaterial();
      if (material && material->GetShader()->Name() == "Gacha/AnniversaryLogo") return material;
    }
    return Ref<Material>();
  };
  ASSERT_TRUE(logoOf("First") && logoOf("Second"));
  EXPECT_EQ(logoOf("First")->GetColor("_LineColor"), colors->MainColor());
  EXPECT_EQ(logoOf("Second")->GetColor("_LineColor"), Color::White);
  stop.Press();
  RunFrames();
}

}  // namespace
}  // namespace Game
