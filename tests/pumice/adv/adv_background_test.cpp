/*
 * Renders an ADV background to a small screen and reads pixels and material state to check colour
 * filters and picture changes. `SetUp` puts a blue picture in the view, and `Middle` captures the
 * pixel that shows it. `ApplyFilter` takes a name, a hex colour, a duration and a sepia darkness;
 * the name セピア selects the sepia effect, and the other names used here give a plain tint.
 */
#include "engine/render/bitmap.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "pumice/adv/adv_background.h"
#include "pumice/adv/adv_table.h"
#include "tests/pumice/adv/adv_test.h"

namespace Pumice::ADV {
namespace {

/// A background of 200x200 pixels that shows a blue picture.
class ADVBackgroundTest : public ADVTest {
 protected:
  ADVBackgroundTest() { Screen::SetNativeSize({200, 200}); }
  // The native size is global, so it is put back for the tests that follow.
  ~ADVBackgroundTest() override { Screen::SetNativeSize({1280, 720}); }

  void SetUp() override {
    ADVTest::SetUp();
    _root = Instantiate(Resources::Build(R"(<Template><Canvas referenceResolution="200 200">
      <Node name="View" component="ADVViewBackground" anchor="stretch">
        <Image id="_background" anchor="stretch"/>
        <Image id="_subBackground" anchor="stretch" active="false"/>
      </Node></Canvas></Template>)"));
    _view = _root->FindChild("View")->GetComponent<ADVViewBackground>();
    const auto blue = Texture::FromSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8' fill='#3070e0'/></svg>");
    _view->MainImage()->SetSprite(New<Sprite>(blue));
    RunFrames();
  }

  static Color Middle() {
    const Bitmap screen = Rendering::Capture();
    return screen.Pixel(screen.Width() / 2, screen.Height() / 2);
  }
  const Ref<Material>& MainMaterial() const { return _view->MainImage()->GetMaterial(); }

  Ref<GameObject> _root;
  Ref<ADVViewBackground> _view;
};

TEST_F(ADVBackgroundTest, SepiaBrownsThePictureAndATintAfterItFadesTheSepiaOut) {
  const Color plain = Middle();
  ASSERT_GT(plain.b, plain.r);

  _view->ApplyFilter("セピア", "#C9A77C", 0.2f, 0.13f);
  // 0.4 s is past the 0.2 s fade, so the final state is read.
  RunSeconds(0.4f);
  const Color sepia = Middle();
  EXPECT_GT(sepia.r, sepia.g);
  EXPECT_GT(sepia.g, sepia.b);
  EXPECT_TRUE(MainMaterial()->IsKeywordEnabled(ADVViewBackground::SHADER_SEPIA_KEYWORD));
  EXPECT_FLOAT_EQ(MainMaterial()->GetFloat("_Weight"), 1);
  EXPECT_FLOAT_EQ(MainMaterial()->GetFloat("_SepiaDarkness"), 0.13f);

  // Already at full strength, a darker sepia changes only the darkness.
  _view->ApplyFilter("セピア", "#C9A77C", 0.2f, 0.2f);
  RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(MainMaterial()->GetFloat("_SepiaDarkness"), 0.2f);
  EXPECT_LT(Middle().r, sepia.r);

  // A tint takes the sepia away and colours the picture itself.
  _view->ApplyFilter("夜", "#8080FF", 0.2f, 0);
  RunSeconds(0.4f);
  // By now the weight is back at 0 and the keyword off, so the tint alone is left to colour the
  // picture.
  EXPECT_FALSE(MainMaterial()->IsKeywordEnabled(ADVViewBackground::SHADER_SEPIA_KEYWORD));
  EXPECT_FLOAT_EQ(MainMaterial()->GetFloat("_Weight"), 0);
  const Color night = Middle();
  // #8080FF multiplies the picture: red by about 0.5, blue by 1.
  EXPECT_NEAR(night.r, plain.r * 0.5f, 0.03f);
  EXPECT_NEAR(night.b, plain.b, 0.03f);
}

TEST_F(ADVBackgroundTest, EveryBackgroundSharesTheTwoFilterMaterialsAndABadColourOnlyLogs) {
  _view->ApplyFilter("夕焼け", "#FFB488", 0, 0);
  const auto other = Instantiate(_root)->FindChild("View")->GetComponent<ADVViewBackground>();
  // The colour can't be read as hex, which is logged, yet this view still holds the same material
  // as the first.
  other->ApplyFilter("壊れた", "orange-ish", 0, 0);
  EXPECT_EQ(TakeProblems(), std::vector<std::string>{"無効のHex値：orange-ish"});
  EXPECT_EQ(other->MainImage()->GetMaterial(), MainMaterial());
  EXPECT_EQ(MainMaterial()->GetShader()->Name(), ADVViewBackground::SHADER_FILTER);
}

TEST_F(ADVBackgroundTest, AFilteredBackgroundStillFadesToTheNextPicture) {
  const Color blue = Middle();
  // White leaves the colours as they are but keeps the filter in use during the change of picture.
  _view->ApplyFilter("夕焼け", "#FFFFFF", 0, 0);
  AddAsset("bg/red.jpg", New<Sprite>(Texture::FromSvg("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                                          "<rect width='8' height='8' fill='#e03030'/></svg>")));
  // The table must be in place and loaded before `ShowImageAsync` asks for クロス by name.
  AddFile("adv/settings/background_transition_name_table.txt", "クロス:1\n");
  Await(ADVTable::LoadAllAsync());
  TakeProblems();
  const auto fade = _view->ShowImageAsync("bg/red.jpg", 2, "クロス");
  RunSeconds(0.2f);
  EXPECT_FALSE(fade.IsCompleted());
  // A tenth of the 2 s has passed, so blue still prevails.
  EXPECT_GT(Middle().b, Middle().r);
  RunSeconds(2);
  ASSERT_TRUE(fade.IsCompleted());
  // Red goes from 48 / 255, about 0.19, to 224 / 255, about 0.88.
  EXPECT_GT(Middle().r, blue.r + 0.5f);
}

}  // namespace
}  // namespace Pumice::ADV
