#include <span>

#include "engine/render/canvas.h"
#include "engine/render/graphics_device.h"
#include "engine/render/hit_test.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "tests/support/frames.h"

namespace Engine {

void PrintTo(const RectInt& rect, std::ostream* out) {
  *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

namespace {

const Shader Invert("Test/Invert", "vec4 Shade() { return vec4(1.0 - Standard().rgb, 1.0); }");
// Shows what lies a quarter of the target to its left.
const Shader Shift("Test/Shift", "vec4 Shade() { return SharpBackdrop(vec2(-0.25, 0.0)); }");
// Outlines its picture, at nine reads of it a pixel.
const Shader Outlined("Test/Outlined", R"(
  uniform vec4 _Line;
  vec4 Shade() {
    float near = 0.0;
    for (int spoke = 0; spoke < 8; ++spoke) {
      float angle = float(spoke) * 0.7854;
      near = max(near, MainTexture(vUv + vec2(cos(angle), sin(angle)) * 3.0 * uTexelSize).a);
    }
    vec4 color = Standard();
    return color + _Line * near * (1.0 - color.a);
  }
)");
const Shader Pulsing("Test/Pulsing", "vec4 Shade() { return Standard() * (0.5 + 0.5 * sin(uTime)); }");

/// A colour that is expected at a distance from the middle of the screen, y up.
struct Probe {
  int X;
  int Y;
  const char* Color;
};

/// A screen of 200x200 pixels, on which a canvas pixel is a screen pixel.
class Drawing : public SceneTest {
 protected:
  Drawing() { Screen::SetNativeSize({200, 200}); }
  ~Drawing() override {
    Screen::SetNativeSize({1280, 720});
    Screen::SetRenderScale(1);
  }

  static Ref<GameObject> Show(const std::string& xml) {
    const auto root = Instantiate(Resources::Build("<Template>" + xml + "</Template>"));
    RunFrames();
    return root;
  }
  static Ref<GameObject> ShowOnCanvas(const std::string& xml) {
    return Show("<Canvas referenceResolution='200 200'>" + xml + "</Canvas>");
  }
  template <class T>
  static Ref<T> Find(std::string_view name) {
    return GameObject::Find(name)->GetComponent<T>();
  }

  using DrawnCase = std::pair<std::string, std::vector<Probe>>;
  /// Shows each case's layout alone and checks its probes.
  static void ExpectEachDrawn(std::span<const DrawnCase> cases) {
    for (const auto& [xml, probes] : cases) {
      SCOPED_TRACE(xml);
      const auto root = ShowOnCanvas(xml);
      ExpectColors(probes);
      root->DestroyImmediately();
    }
  }

  static void ExpectColors(const std::vector<Probe>& probes) {
    const Bitmap screen = Rendering::Capture();
    for (const Probe& probe : probes) {
      const Color actual = screen.Pixel(screen.Width() / 2 + probe.X, screen.Height() / 2 - 1 - probe.Y);
      const Color error = actual - ParseHtmlColor(probe.Color).value();
      EXPECT_LT(std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}), 0.04f)
          << "at " << probe.X << "," << probe.Y << " is " << ToHtml(actual) << ", not " << probe.Color;
    }
  }

  /// How many pixels of two pictures of one size differ by more than the tolerance, summed over red, green and blue.
  static int Differing(const Bitmap& a, const Bitmap& b, int tolerance) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) {
        const Color32 p = a.Pixel(x, y);
        const Color32 q = b.Pixel(x, y);
        differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > tolerance;
      }
    }
    return differing;
  }

  /// The names of what a touch finds, topmost first.
  static std::string Hits(float x, float y) {
    std::string names;
    for (const auto& graphic : HitTest(Screen::Size() / 2 + Vector2{x, y})) names += graphic->GetGameObject()->Name();
    return names;
  }

  static Ref<Texture> Drawn(const std::string& shapes) {
    return Texture::FromSvg("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>" + shapes + "</svg>");
  }
};

TEST_F(Drawing, ShapesMasksAndBlending) {
  const DrawnCase cases[] = {
      {"<Image size='100' color='red' radius='40 0 0 0' outline='6' outlineColor='blue'/>",
       {{0, 0, "red"}, {46, 0, "blue"}, {52, 0, "black"}, {-47, 47, "black"}, {47, 47, "blue"}}},
      {"<Image size='100' color='lime' radius='999' outline='10' hollow='true'/>", {{0, 0, "black"}, {45, 0, "lime"}}},
      {"<Image color='red' gradient='blue' gradientAngle='-90'/>",
       {{0, 99, "red"}, {0, 0, "#800080"}, {0, -99, "blue"}}},
      {"<Image size='100' fillAmount='0.3' fillOrigin='right'/>", {{22, 0, "white"}, {18, 0, "black"}}},
      {"<Image size='100' fill='radial' fillAmount='0.625'/>",
       {{20, 20, "white"}, {-10, -30, "white"}, {-30, -10, "black"}, {-20, 20, "black"}}},
      {"<Image size='60' shadow='20' shadowColor='red'/>", {{29, 0, "white"}, {32, 0, "#690000"}, {52, 0, "black"}}},
      {"<MeshRenderer points='-50 -50, 0 50, 50 -50'/>",
       {{0, 40, "white"}, {0, -50, "white"}, {0, -51, "black"}, {30, 0, "black"}}},
      {"<Node alpha='0.5'><Image alpha='0.5'/></Node>", {{0, 0, "#404040"}}},
      {"<Image color='red'/><Image size='50' color='lime' blend='additive'/>", {{0, 0, "yellow"}, {60, 0, "red"}}},
      {"<Image color='yellow'/><Image color='cyan' blend='multiply'/>", {{0, 0, "lime"}}},
      {"<Node size='100' mask='true'><Node size='100' x='50' mask='true'><Image size='400'/></Node></Node>",
       {{25, 0, "white"}, {-25, 0, "black"}, {75, 0, "black"}}},
      {"<Image size='100' radius='50' pivot='0 0' x='-50' y='-50' scale='1 1 0' mask='true'><Image size='400' "
       "color='red'/></Image>",
       {{45, 0, "red"}, {45, 45, "black"}}},
      {"<Node size='100' rotation='45' mask='true'><Image size='400'/></Node>", {{60, 0, "white"}, {45, 45, "black"}}},
      {"<Image color='red' sortingOrder='1' size='50'/><Image color='blue'/>", {{0, 0, "red"}, {60, 0, "blue"}}},
      {"<Image width='100' anchor='left-stretch'/><Image height='100' material='UI/Blur; _QUALITY_LOW'/><Image "
       "size='8' y='-30' color='red'/>",
       {{0, 70, "black"}, {0, 0, "#656565"}, {-40, 0, "white"}, {0, -30, "red"}}},
  };
  ExpectEachDrawn(cases);
}

TEST_F(Drawing, ASharpBackdropIsReadPixelForPixelAtAnOffsetUnderAndOverTheWholeTarget) {
  // Red on the left half, a lime square of 10 in the middle; a blur would smear the square into its surroundings.
  const std::string below = "<Image width='100' anchor='left-stretch' color='red'/><Image size='10' color='lime'/>";
  const DrawnCase cases[] = {
      // Over the whole target, with something in front of it that it leaves alone.
      {below + "<Image material='Test/Shift'/><Image size='10' x='-70' y='70' color='blue'/>",
       {{50, 0, "lime"},
        {43, 0, "red"},
        {57, 0, "black"},
        {-90, 0, "red"},
        {40, 80, "red"},
        {60, 80, "black"},
        {-70, 70, "blue"}}},
      // Over a band, which leaves the rest as it was.
      {below + "<Image size='200 40' material='Test/Shift'/>",
       {{50, 0, "lime"}, {57, 0, "black"}, {50, 60, "black"}, {-50, 60, "red"}, {0, 60, "black"}, {0, 0, "red"}}},
  };
  ExpectEachDrawn(cases);
}

TEST_F(Drawing, HeldScreenTexturesOutlastIdleFramesSoThatAPassThatComesLaterMakesNone) {
  Rendering::HoldScreenTextures(3);
  const auto root = ShowOnCanvas("<Image color='red'/><Image name='Pass' material='Test/Shift' active='false'/>");
  Rendering::Capture();
  const int made = TexturesMade();
  for (int frame = 0; frame < 150; ++frame) Rendering::Capture();
  root->FindDescendant("Pass")->SetActive(true);
  ExpectColors({{0, 0, "red"}});
  EXPECT_EQ(TexturesMade(), made);
  Rendering::HoldScreenTextures(0);
  root->DestroyImmediately();
}

TEST_F(Drawing, AStillGroundFollowsEveryChangeAndHidesOnlyWhatItCovers) {
  ShowOnCanvas("<Image color='lime'/><RawImage name='Ground'/><Image name='Blur' material='UI/Blur'/>");
  const auto blur = GameObject::Find("Blur");
  blur->SetActive(false);
  const auto ground = Find<RawImage>("Ground");
  const auto picture = Drawn("<rect width='40' height='40' fill='blue'/><rect width='20' height='40' fill='red'/>");
  const auto expectForSomeFrames = [](const std::vector<Probe>& probes) {
    for (int frame = 0; frame < 6; ++frame) ExpectColors(probes);
  };

  ground->SetTexture(picture);
  expectForSomeFrames({{-90, 90, "red"}, {90, 90, "blue"}});
  blur->SetActive(true);
  expectForSomeFrames({{-90, 90, "red"}, {90, 90, "blue"}});
  blur->SetActive(false);
  ground->SetColor(Color::Red);
  expectForSomeFrames({{-90, 90, "red"}, {90, 90, "black"}});
  ground->GetTransform()->SetLocalEulerAngles({0, 0, 45});
  expectForSomeFrames({{-60, 0, "red"}, {90, 90, "lime"}});
  ground->GetTransform()->SetLocalEulerAngles({});
  expectForSomeFrames({{-90, 90, "red"}});
  picture->Repaint([](Bitmap& pixels) { pixels = Bitmap(pixels.Width(), pixels.Height(), pixels.Format()); });
  expectForSomeFrames({{-90, 90, "lime"}});
}

TEST_F(Drawing, TextsOutOfSightAreDrawnOnceTheyComeIntoItAndShadowsReachIn) {
  // Each text is a square beyond the mask's edge; one's shadow falls inside it.
  ShowOnCanvas(
      "<Node size='100' mask='true'><Text name='Far' size='40' x='200' fontSize='40' color='red' text='■'/>"
      "<Text size='40' x='-130' fontSize='40' color='blue' shadowOffset='110 0' shadowColor='lime' text='■'/></Node>");
  ExpectColors({{-20, 0, "lime"}, {20, 0, "black"}});
  Find<Text>("Far")->GetRectTransform()->SetAnchoredPosition({20, 0});
  RunFrames();
  ExpectColors({{-20, 0, "lime"}, {20, 0, "red"}});
}

TEST_F(Drawing, SpritesAreSlicedFittedFilledAndUsedAsMasks) {
  ShowOnCanvas("<Image name='A' size='160 80'><Image name='B' color='lime' active='false'/></Image>");
  const auto image = Find<Image>("A");
  const auto texture = Drawn("<rect width='40' height='40' fill='blue'/><rect width='10' height='10' fill='red'/>");

  image->SetSprite(New<Sprite>(texture, Rect{0, 0, 40, 40}, Vector2::Half, Vector4::One * 12));
  ExpectColors({{-75, 35, "red"}, {-65, 35, "blue"}, {-75, -35, "blue"}});
  image->SetSprite(New<Sprite>(texture));
  image->SetFillAmount(0.5f);
  ExpectColors({{-50, 30, "red"}, {-10, 30, "blue"}, {10, 30, "black"}});
  image->SetFillAmount(1);
  image->SetFit(PictureFit::Contain);
  ExpectColors({{-30, 30, "red"}, {-50, 30, "black"}});
  image->SetFit(PictureFit::Cover);
  ExpectColors({{-70, 30, "blue"}});

  image->SetFit(PictureFit::Stretch);
  image->SetSprite(New<Sprite>(Drawn("<rect width='20' height='20'/>")));
  image->GetGameObject()->AddComponent(*Type::Find("Mask"));
  image->GetGameObject()->FindChild("B")->SetActive(true);
  ExpectColors({{-40, 20, "lime"}, {40, 20, "black"}, {-40, -20, "black"}});
}

TEST_F(Drawing, ManyTexturesShareBatchesAndKeepTheirOwnPictures) {
  const char* const colors[] = {"red", "lime", "blue", "yellow", "cyan", "white", "navy", "teal", "gray"};
  const auto canvas = ShowOnCanvas("");
  std::vector<Probe> probes;
  for (int x = -80; const char* color : colors) {
    const auto image = GameObject::CreateRect(color, canvas)->AddComponent<RawImage>();
    image->SetTexture(Drawn(std::string("<rect width='40' height='40' fill='") + color + "'/>"));
    image->SetRadius(x > 0 ? 4 : 0);
    image->GetRectTransform()->SetSize({20, 20});
    image->GetRectTransform()->SetAnchoredPosition({static_cast<float>(x), 0});
    probes.push_back({x, 0, color});
    x += 20;
  }
  GraphicsDevice& device = GraphicsDevice::Get();
  for (const int slots : {Batch::TextureSlots, 1, device.TextureSlots()}) {
    device.SetTextureSlots(slots);
    ExpectColors(probes);
  }
  EXPECT_EQ(Rendering::Measure().DrawCalls, 2);
}

TEST_F(Drawing, CamerasSortCullAndDrawIntoTextures) {
  Show(R"(<Object>
    <Camera id='main' orthographicSize='1' layers='0' background='#404040'/>
    <SpriteRenderer pixelSize='40' color='red' sortingOrder='2'/>
    <SpriteRenderer pixelSize='80' color='lime' position='0 0 1'/>
    <SpriteRenderer pixelSize='120' color='blue' position='0 0 2'/>
    <Canvas renderMode='camera' worldCamera='#main' sortingOrder='1' referenceResolution='200 200'>
      <Image size='200 20' color='yellow'/>
    </Canvas>
    <Camera name='Side' fieldOfView='90' layers='3' position='0 0 -2'/>
    <MeshRenderer layer='3' points='0 0, 0 2, 2 2, 2 0' color='cyan'/>
  </Object>)");
  ShowOnCanvas("<RawImage name='View' size='40' anchor='top-left'/>");
  const auto texture = New<RenderTexture>(64, 64);
  Find<Camera>("Side")->SetTargetTexture(texture);
  Rendering::DrawCamera(*Find<Camera>("Side"));
  EXPECT_EQ(texture->ReadPixels().Pixel(48, 16), ToColor32(Color::Cyan));
  Find<RawImage>("View")->SetTexture(texture);
  ExpectColors({{0, 0, "red"},
                {30, 0, "yellow"},
                {30, 30, "lime"},
                {50, 50, "blue"},
                {70, 70, "#404040"},
                {-70, 90, "cyan"},
                {-90, 70, "#404040"}});

  // The pass changes the camera's picture and leaves the overlay alone.
  Camera::Main()->GetGameObject()->AddComponent<PostEffect>()->SetMaterial(New<Material>(Invert.Name()));
  ExpectColors({{30, 30, "magenta"}, {-70, 90, "cyan"}});

  const Vector3 onTarget = Find<Camera>("Side")->WorldToScreenPoint({1, -1, 0});
  EXPECT_LT(Distance(onTarget, {48, 16, 2}), 1e-3f);
  EXPECT_LT(Distance(Find<Camera>("Side")->ScreenToWorldPoint(onTarget), {1, -1, 0}), 1e-3f);
}

TEST_F(Drawing, ACameraPictureThatItsBackdropCoversHidesWhatLiesBelowItAndKeepsMoving) {
  Show(R"(<Object>
    <Camera name='Film' orthographicSize='1' layers='3' position='0 0 -2'/>
    <SpriteRenderer name='Backdrop' layer='3' pixelSize='400' color='blue'/>
    <SpriteRenderer name='Spot' layer='3' pixelSize='20' color='red' sortingOrder='1'/>
  </Object>)");
  ShowOnCanvas("<Image color='lime'/><RawImage name='View'/>");
  const auto texture = New<RenderTexture>(64, 64);
  Find<Camera>("Film")->SetTargetTexture(texture);
  Find<RawImage>("View")->SetTexture(texture);
  const auto expectForSomeFrames = [](const std::vector<Probe>& probes) {
    for (int frame = 0; frame < 6; ++frame) ExpectColors(probes);
  };
  expectForSomeFrames({{0, 0, "red"}, {90, 90, "blue"}});
  EXPECT_TRUE(texture->IsKnownOpaque());

  // Shown over all of the screen, its every new picture shows, however long the one before stood still.
  GameObject::Find("Spot")->GetTransform()->SetLocalPosition({0.5f, 0.5f, 0});
  expectForSomeFrames({{0, 0, "blue"}, {50, 50, "red"}});

  // Without its backdrop the picture lets the screen below it through again.
  GameObject::Find("Backdrop")->SetActive(false);
  expectForSomeFrames({{0, 0, "lime"}, {50, 50, "red"}});
  EXPECT_FALSE(texture->IsKnownOpaque());
}

TEST_F(Drawing, ACameraPictureWhoseBackdropArrivesInItsFirstFrameHidesWhatLiesBelowItFromThatFrame) {
  // Both pictures are new to the card: the camera's backdrop, and the one on the screen that its picture covers.
  const auto opaque = [](const char* color) {
    Bitmap pixels(32, 32);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) pixels.SetPixel(x, y, ToColor32(ParseHtmlColor(color).value()));
    }
    return New<Texture>(std::move(pixels));
  };
  Show(R"(<Object>
    <Camera name='Film' orthographicSize='1' layers='3' position='0 0 -2'/>
    <SpriteRenderer name='Backdrop' layer='3' pixelSize='400'/>
    <SpriteRenderer name='Spot' layer='3' pixelSize='20' color='red' sortingOrder='1'/>
  </Object>)");
  ShowOnCanvas("<RawImage name='Below'/><RawImage name='View'/>");
  const auto backdrop = opaque("blue");
  const auto below = opaque("lime");
  Find<SpriteRenderer>("Backdrop")->SetSprite(New<Sprite>(backdrop));
  Find<RawImage>("Below")->SetTexture(below);
  const auto texture = New<RenderTexture>(64, 64);
  Find<Camera>("Film")->SetTargetTexture(texture);
  Find<RawImage>("View")->SetTexture(texture);
  RunFrames();

  ExpectColors({{0, 0, "red"}, {90, 90, "blue"}});
  EXPECT_TRUE(texture->IsKnownOpaque());
  EXPECT_FALSE(below->IsKnownOpaque()) << "the picture beneath was sent to be drawn";

  // Uncovered, it shows.
  Find<RawImage>("View")->SetActive(false);
  ExpectColors({{0, 0, "lime"}});
  EXPECT_TRUE(below->IsKnownOpaque());
}

TEST_F(Drawing, ACameraPictureHalfOffTheScreenIsDrawnOnlyWhereShownAndLooksTheSame) {
  Show(R"(<Object>
    <Camera name='Film' orthographicSize='1' layers='3' position='0 0 -2'/>
    <SpriteRenderer layer='3' pixelSize='400' color='blue'/>
    <SpriteRenderer layer='3' pixelSize='50' color='red' rotation='0 0 30' sortingOrder='1'/>
    <SpriteRenderer layer='3' pixelSize='30' position='-0.5 -0.4 0' color='yellow' sortingOrder='1'/>
    <SpriteRenderer name='Unseen' layer='3' pixelSize='30' position='0.6 0.5 0' color='lime' sortingOrder='1'/>
  </Object>)");
  // The picture's left half fills the screen's right half; the rest of it lies beyond the right edge. The red square
  // straddles that edge.
  ShowOnCanvas("<RawImage name='View' size='200' position='100 30 0' rotation='0 0 8'/>");
  const auto texture = New<RenderTexture>(64, 64);
  const auto film = Find<Camera>("Film");
  film->SetTargetTexture(texture);
  Find<RawImage>("View")->SetTexture(texture);
  RunFrames();
  const Bitmap shown = Rendering::Capture();
  EXPECT_EQ(texture->ReadPixels().Pixel(51, 16).a, 0) << "the unseen square was drawn";

  Rendering::DrawCamera(*film);
  EXPECT_EQ(texture->ReadPixels().Pixel(51, 16), ToColor32(ParseHtmlColor("lime").value()));
  film->SetEnabled(false);
  Find<RawImage>("View")->SetTexture(New<Texture>(texture->ReadPixels()));
  const Bitmap whole = Rendering::Capture();
  EXPECT_EQ(Differing(shown, whole, 6), 0);
}

TEST_F(Drawing, ACameraPictureDrawnInPartIsShownOnlyThereAndLooksTheSame) {
  // The camera draws two squares near one corner of its picture and leaves the rest clear. The picture is shown turned
  // and see-through, and shrunk and flipped, over a ground that would show any part of it wrongly left out.
  Show(R"(<Object>
    <Camera name='Film' orthographicSize='1' layers='3' position='0 0 -2'/>
    <SpriteRenderer layer='3' pixelSize='24' position='0.5 0.55 0' color='red'/>
    <SpriteRenderer layer='3' pixelSize='10' position='0.2 0.7 0' color='yellow' sortingOrder='1'/>
  </Object>)");
  ShowOnCanvas(
      "<Image size='200' color='#4060a0'/>"
      "<RawImage name='Turned' size='150 90' position='-20 10 0' rotation='0 0 25' alpha='0.8'/>"
      "<RawImage name='Flipped' size='70' position='55 -55 0'/>");
  const auto texture = New<RenderTexture>(64, 64);
  const auto film = Find<Camera>("Film");
  film->SetTargetTexture(texture);
  Find<RawImage>("Turned")->SetTexture(texture);
  Find<RawImage>("Flipped")->SetTexture(texture);
  Find<RawImage>("Flipped")->SetUvRect({1, 1, -1, -1});
  RunFrames();
  const Bitmap shown = Rendering::Capture();

  // A still copy of the whole picture, drawn alone, shown the same way.
  Rendering::DrawCamera(*film);
  const auto still = New<Texture>(texture->ReadPixels());
  film->SetEnabled(false);
  Find<RawImage>("Turned")->SetTexture(still);
  Find<RawImage>("Flipped")->SetTexture(still);
  const Bitmap whole = Rendering::Capture();
  EXPECT_EQ(Differing(shown, whole, 3), 0);
}

TEST_F(Drawing, APictureShrunkEnoughIsSampledFromItsSmallerCopiesAndOnlyThen) {
  // Stripes a pixel wide: their smaller copies are an even grey, the picture itself alternates.
  Bitmap stripes(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) stripes.SetPixel(x, y, x % 2 ? White32 : Color32{0, 0, 0, 255});
  }
  const auto picture = New<Texture>(std::move(stripes));
  struct Case {
    const char* Name;
    Vector2 Size;
    float Turn;
    bool IsGrey;
  };
  const Case cases[] = {{"whole", {64, 64}, 0, false},
                        {"a little smaller", {48, 48}, 0, false},
                        {"a third", {21, 21}, 0, true},
                        {"a third, turned", {21, 21}, 30, true},
                        {"a third across only", {21, 64}, 0, true}};
  for (const Case& shape : cases) {
    const auto root = ShowOnCanvas("<Image size='200' color='black'/><RawImage name='Striped'/>");
    const auto image = Find<RawImage>("Striped");
    image->SetTexture(picture);
    image->GetRectTransform()->SetSize(shape.Size);
    image->GetRectTransform()->SetLocalEulerAngles({0, 0, shape.Turn});
    RunFrames();
    const Bitmap screen = Rendering::Capture();
    int lightest = 0;
    int darkest = 255;
    for (int x = 96; x < 104; ++x) {
      lightest = std::max<int>(lightest, screen.Pixel(x, 100).g);
      darkest = std::min<int>(darkest, screen.Pixel(x, 100).g);
    }
    EXPECT_EQ(lightest - darkest < 40, shape.IsGrey) << shape.Name << ": " << darkest << " to " << lightest;
    root->Destroy();
    RunFrames();
  }
}

TEST_F(Drawing, AnOpaqueBoxHidesWhatLiesBelowItsCornersOutlineAndEdgeAndNoMore) {
  // Mesh units are the pixels of a 200x200 target.
  const Matrix4 pixels = Matrix4::Trs({-1, -1, 0}, {}, {0.01f, 0.01f, 1});
  const Color32 navy{32, 48, 64, 255};
  const auto box = [](Color32 color, Vector4 radii = {}, float outline = 0, Rect rect = {20, 20, 160, 160}) {
    Mesh mesh;
    mesh.AddShape(rect, {.Color = color, .Radii = radii, .OutlineWidth = outline, .OutlineColor = {255, 255, 255, 96}});
    return mesh;
  };
  Mesh plain;
  plain.AddQuad({20, 20, 160, 160}, navy);
  Mesh textured;
  textured.Begin(Shading::Picture, New<Texture>(Bitmap(4, 4)));
  textured.AddQuad({20, 20, 160, 160}, navy);
  Mesh shaded = box(navy);
  shaded.Vertices[2].Color = {40, 48, 64, 255};
  const MaskShape mask;
  const struct {
    const char* Name;
    Mesh Shape;
    DrawState State;
    std::vector<RectInt> Hides;
  } cases[] = {
      // Pixel centres a pixel inside the quad.
      {"plain", plain, {}, {{21, 21, 158, 158}}},
      // Inside the corners: 80 - 20 = 60 from the centre, which is farther in than the outline and its edge.
      {"rounded, outlined", box(navy, Vector4::One * 20, 4), {}, {{41, 41, 118, 118}}},
      // Inside the outline of 24 and the half pixel over which its edge is smoothed.
      {"thick outline", box(navy, Vector4::One * 4, 24), {}, {{45, 45, 110, 110}}},
      // Each quarter keeps to its own corner; the rounded one is left with too little to pay.
      {"corners of their own", box(navy, {40, 0, 0, 0}), {}, {{101, 101, 78, 78}, {101, 21, 78, 78}, {21, 21, 78, 78}}},
      {"moved and scaled", plain, {.ToWorld = Matrix4::Trs({10.3f, -4.6f, 0}, {}, {0.5f, 0.5f, 1})}, {{21, 6, 78, 78}}},
      {"cut by the scissor", plain, {.Scissor = {0, 0, 100, 200}}, {{21, 21, 79, 158}}},
      {"see-through", box({32, 48, 64, 250}), {}, {}},
      {"faded", plain, {.Tint = Color::White.WithAlpha(0.9f)}, {}},
      {"graded", shaded, {}, {}},
      {"textured", textured, {}, {}},
      {"turned", plain, {.ToWorld = Matrix4::Trs({100, 0, 0}, Quaternion::Euler(0, 0, 20), Vector3::One)}, {}},
      {"added", plain, {.Blend = BlendMode::Additive}, {}},
      {"multiplied", plain, {.Blend = BlendMode::Multiply}, {}},
      {"masked", plain, {.Mask = &mask}, {}},
      {"a pill, all corner", box(navy, Vector4::One * 999, 0, {20, 80, 160, 40}), {}, {}},
      {"too small to pay", box(navy, {}, 0, {20, 20, 40, 40}), {}, {}},
  };
  for (const auto& [name, mesh, state, hides] : cases) {
    SCOPED_TRACE(name);
    Batcher batcher;
    batcher.Begin(pixels, {200, 200});
    batcher.Add(mesh, mesh.Bounds(), state);
    std::vector<RectInt> areas;
    for (const OpaqueArea& area : batcher.OpaqueAreas()) areas.push_back(area.Pixels);
    EXPECT_EQ(areas, hides);
  }
}

TEST_F(Drawing, WhatABoxHidesOrPaintsPlainIsDrawnAroundItDownToAPassThatReadsTheBackdrop) {
  const Matrix4 pixels = Matrix4::Trs({-1, -1, 0}, {}, {0.01f, 0.01f, 1});
  Mesh ground;
  ground.AddQuad({0, 0, 200, 200}, {255, 0, 0, 128});
  Mesh panel;
  panel.AddQuad({40, 40, 120, 100}, {32, 48, 64, 255});
  Mesh spot;
  spot.AddQuad({0, 0, 30, 30}, {0, 255, 0, 128});
  const Material shift(Shift.Name());
  const auto partsOf = [](const Batch& batch) {
    return batch.IsPartlyHidden ? std::vector<RectInt>(batch.Parts.begin(), batch.Parts.begin() + batch.PartCount)
                                : std::vector<RectInt>{batch.Scissor};
  };
  const auto covers = [](RectInt rect, int x, int y) {
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
  };

  for (const bool readsBetween : {false, true}) {
    SCOPED_TRACE(readsBetween ? "a backdrop read between" : "nothing between");
    Batcher batcher;
    batcher.Begin(pixels, {200, 200});
    batcher.Add(ground, ground.Bounds(), {});
    batcher.Add(spot, spot.Bounds(), {.Blend = BlendMode::Additive});
    if (readsBetween) batcher.Add(ground, ground.Bounds(), {.Material = &shift});
    batcher.Add(panel, panel.Bounds(), {});
    batcher.LeaveOutHidden();
    const auto& batches = batcher.Batches();
    ASSERT_EQ(batcher.OpaqueAreas().size(), 1u);
    const RectInt hole = batcher.OpaqueAreas()[0].Pixels;

    // Every pixel is drawn once, outside the hole; the spot, far from it, and the panel itself are drawn whole.
    const std::vector<RectInt> parts = partsOf(batches[0]);
    EXPECT_EQ(batches[0].IsPartlyHidden, !readsBetween);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) {
        const auto count = std::ranges::count_if(parts, [&](RectInt part) { return covers(part, x, y); });
        ASSERT_EQ(count, readsBetween || !covers(hole, x, y) ? 1 : 0) << x << "," << y;
      }
    }
    EXPECT_FALSE(batches[1].IsPartlyHidden);
    EXPECT_FALSE(batches.back().IsPartlyHidden);
    if (readsBetween) EXPECT_TRUE(batches[2].IsPartlyHidden);
  }

  // A rounded box's inside goes to the plain program, but for what the batch draws over it afterwards.
  Mesh card;
  card.AddShape({30, 30, 140, 140}, {.Color = {32, 48, 64, 255}, .Radii = Vector4::One * 20});
  Mesh mark;
  mark.AddShape({110, 110, 20, 20}, {.Color = {255, 255, 255, 160}, .Radii = Vector4::One * 4});
  Batcher batcher;
  batcher.Begin(pixels, {200, 200});
  batcher.Add(card, card.Bounds(), {});
  batcher.Add(mark, mark.Bounds(), {});
  batcher.LeaveOutHidden();
  ASSERT_EQ(batcher.Batches().size(), 1u);
  const Batch& batch = batcher.Batches()[0];
  const std::span plain(batch.PlainQuads.begin(), batch.PlainQuadCount);
  ASSERT_FALSE(plain.empty());
  const std::vector<RectInt> parts = partsOf(batch);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const auto inPlain =
          std::ranges::count_if(plain, [&](const Batch::PlainQuad& quad) { return covers(quad.Pixels, x, y); });
      const auto inParts = std::ranges::count_if(parts, [&](RectInt part) { return covers(part, x, y); });
      ASSERT_EQ(inPlain + inParts, covers(batch.Reach, x, y) ? 1 : 0) << x << "," << y;
      // Past the corners, the outline's smoothing and the mark, a pixel of the mark's box is the batch's own.
      if (inPlain)
        EXPECT_TRUE(x > 50 && x < 150 && y > 50 && y < 150 && !covers({107, 107, 26, 26}, x, y)) << x << "," << y;
    }
  }
  for (const Batch::PlainQuad& quad : plain) EXPECT_EQ(quad.FirstIndex, 0u);
}

TEST_F(Drawing, AMaskIsLeftOutOfThePixelsItLetsWhollyThrough) {
  const Matrix4 pixels = Matrix4::Trs({-1, -1, 0}, {}, {0.01f, 0.01f, 1});
  Mesh picture;
  picture.AddQuad({0, 0, 200, 200}, {255, 0, 0, 255});
  // A box of 140x100 around (100, 100), its corners 20 round and its edge 4 soft.
  const MaskShape rounded{.FromWorld = Matrix4::Trs({-100, -100, 0}, {}, Vector3::One),
                          .HalfSize = {70, 50},
                          .Radii = {20, 20, 8, 0},
                          .Softness = 4};
  const Ref<Texture> white = Drawn("<rect width='40' height='40' fill='white'/>");
  MaskShape textured = rounded;
  textured.Texture = white.Get();
  MaskShape turned = rounded;
  turned.FromWorld = Matrix4::Trs({}, Quaternion::Euler(0, 0, 30), Vector3::One) * rounded.FromWorld;
  MaskShape tiny = rounded;
  tiny.HalfSize = {30, 30};
  const auto covers = [](RectInt rect, int x, int y) {
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
  };

  // Wholly inside the open middle, a mesh is drawn without its mask alone.
  {
    Mesh mark;
    mark.AddQuad({80, 90, 40, 20}, {0, 255, 0, 255});
    Batcher batcher;
    batcher.Begin(pixels, {200, 200});
    batcher.Add(mark, mark.Bounds(), {.Scissor = {29, 49, 142, 102}, .Mask = &rounded});
    batcher.LeaveOutHidden();
    const Batch& batch = batcher.Batches().at(0);
    EXPECT_EQ(batch.PartCount, 0);
    ASSERT_EQ(batch.UnmaskedPartCount, 1);
    EXPECT_EQ(batch.UnmaskedParts[0], batch.Reach);
  }
  const std::pair<const char*, const MaskShape*> cases[] = {
      {"rounded", &rounded}, {"textured", &textured}, {"turned", &turned}, {"too small to pay", &tiny}};
  for (const auto& [name, mask] : cases) {
    SCOPED_TRACE(name);
    Batcher batcher;
    batcher.Begin(pixels, {200, 200});
    batcher.Add(picture, picture.Bounds(), {.Scissor = {29, 49, 142, 102}, .Mask = mask});
    batcher.LeaveOutHidden();
    ASSERT_EQ(batcher.Batches().size(), 1u);
    const Batch& batch = batcher.Batches()[0];
    const std::span open(batch.UnmaskedParts.begin(), batch.UnmaskedPartCount);
    if (mask != &rounded) {
      EXPECT_TRUE(open.empty());
      continue;
    }
    ASSERT_FALSE(open.empty());
    ASSERT_TRUE(batch.IsPartlyHidden);
    const std::span masked(batch.Parts.begin(), batch.PartCount);
    int unmasked = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) {
        const auto inOpen = std::ranges::count_if(open, [&](RectInt part) { return covers(part, x, y); });
        const auto inMasked = std::ranges::count_if(masked, [&](RectInt part) { return covers(part, x, y); });
        ASSERT_EQ(inOpen + inMasked, covers(batch.Scissor, x, y) ? 1 : 0) << x << "," << y;
        unmasked += static_cast<int>(inOpen);
        // Clear of the largest corner, the soft edge and a pixel's smoothing.
        if (inOpen) ASSERT_TRUE(x >= 54 && x < 146 && y >= 74 && y < 126) << x << "," << y;
      }
    }
    EXPECT_GT(unmasked, 80 * 40);
  }
}

TEST_F(Drawing, PanelsThatHideWhatLiesBelowLeaveEveryPixelAsItWas) {
  // A graded ground, a turned see-through square and a line of text lie below each panel.
  const std::string below =
      "<Image color='red' gradient='blue' gradientAngle='-90'/><Image size='170' color='lime' alpha='0.5' "
      "rotation='20'/><Text size='200 40' fontSize='30' color='yellow' text='Velk ■■■■■■'/>";
  const std::string cases[] = {
      below + "<Image size='150' color='#203040'/>",
      below + "<Image size='150 130' color='#203040' radius='40' outline='8' outlineColor='#FFFFFF60'/>",
      below + "<Image size='150' color='#203040' radius='60 0 30 0' softness='6'/>",
      below + "<Node scale='1.37 1.21' x='3.3' y='-2.7'><Image size='110' radius='20' color='#203040'/></Node>",
      below + "<Image size='150' color='#203040' rotation='30'/>",
      below + "<Node size='120 90' x='-20' mask='true'><Image size='190' color='#203040' radius='24'/></Node>",
      // Panels in panels, with their own text over them.
      below +
          "<Image size='180' color='#203040' radius='20'><Image size='150 70' y='40' color='#405060' radius='12'/>"
          "<Image size='150 70' y='-40' color='#405060' radius='12'/><Text size='200 40' fontSize='30' "
          "text='■■■ ■■■'/></Image>",
      // A box that its batch draws over, in and out of its middle.
      below + "<Image size='150' color='#203040' radius='20'><Image size='40' x='20' y='-30' color='#FF000080' "
              "radius='6'/><Image size='150 10' color='#00FF00A0' radius='4'/></Image>",
      // Rounded and soft masks are drawn without their shader inside, where they let everything through.
      "<Image size='170' color='#203040' radius='24' mask='true'>" + below + "</Image>",
      "<Image size='180 120' x='7.3' color='#203040' radius='40 0 12 6' maskSoftness='9' mask='true'>" + below +
          "<Image size='90' color='#FFFFFF60' radius='16'/></Image>",
      "<Node scale='1.37 0.83' y='-3.1'><Image size='150 110' radius='30' mask='true' showMaskGraphic='false'>" +
          below + "</Image></Node>",
      // All of what a mask holds may lie where it lets everything through.
      below +
          "<Image size='180' color='#203040' radius='30' mask='true'><Image size='80' x='9.7' color='#FF40A0' "
          "radius='12'/><Text size='100 40' y='-20' fontSize='30' text='■■■'/></Image>",
      "<Node size='170 150' mask='true' maskSoftness='24'>" + below +
          "<Image size='150 60' y='30' color='#FF40A0' gradient='#A040FF' gradientAngle='0' radius='12'/><Text size='150 40' y='-30' fontSize='30' text='■■ ■■'/>"
          "</Node>",
      "<Node size='170' mask='true'><Image size='150' rotation='10' radius='20' mask='true'>" + below +
          "</Image></Node>",
      // What a backdrop is read from stays.
      below + "<Image material='Test/Shift'/><Image size='120' x='30' color='#203040'/>",
      below + "<Image size='120' x='30' color='#203040'/><Image size='160' material='UI/Blur'/>",
  };
  GraphicsDevice& device = GraphicsDevice::Get();
  const bool leaves = device.LeavesOutHidden();
  const auto both = [&] {
    device.SetLeavesOutHidden(false);
    const Bitmap whole = Rendering::Capture();
    device.SetLeavesOutHidden(true);
    return std::pair(whole, Rendering::Capture());
  };
  for (const std::string& xml : cases) {
    SCOPED_TRACE(xml);
    const auto root = ShowOnCanvas(xml);
    const auto [whole, leftOut] = both();
    EXPECT_EQ(Differing(whole, leftOut, 0), 0);
    root->DestroyImmediately();
  }

  // A still ground is kept whole, so a panel that moves off it shows what lay below.
  ShowOnCanvas("<RawImage name='Ground'/><Image name='Panel' size='120' color='#203040'/>");
  Find<RawImage>("Ground")->SetTexture(
      Drawn("<rect width='40' height='40' fill='blue'/><rect width='20' height='40' fill='red'/>"));
  for (int frame = 0; frame < 6; ++frame) {
    if (frame == 4) Find<Image>("Panel")->GetRectTransform()->SetAnchoredPosition({60, 40});
    const auto [whole, leftOut] = both();
    EXPECT_EQ(Differing(whole, leftOut, 0), 0) << frame;
  }
  ExpectColors({{-20, 0, "red"}, {20, -40, "blue"}, {60, 40, "#203040"}});
  device.SetLeavesOutHidden(leaves);
}

TEST_F(Drawing, LettersKeptApartFromBoxesKeepTheirOrderAndEveryPixel) {
  const Matrix4 pixels = Matrix4::Trs({-1, -1, 0}, {}, {0.01f, 0.01f, 1});
  const Ref<Texture> atlas = New<Texture>(Bitmap(8, 8, PixelFormat::Alpha));
  Mesh box;
  box.AddShape({20, 20, 40, 20}, {.Color = {32, 48, 64, 255}, .Radii = Vector4::One * 6});
  Mesh letter;
  letter.AddGlyph({24, 22, 12, 16}, {.Color = White32, .FieldRange = 4}, atlas, WholeUv);
  const auto featuresOf = [&](BatchRules rules) {
    Batcher batcher;
    batcher.Begin(pixels, {200, 200}, rules);
    for (const Mesh* mesh : {&box, &letter, &letter, &box, &letter}) batcher.Add(*mesh, mesh->Bounds(), {});
    std::vector<int> features;
    for (const Batch& batch : batcher.Batches()) features.push_back(batch.Features);
    return features;
  };
  constexpr int Letters = Batch::Glyphs | Batch::OneTexture;
  EXPECT_EQ(featuresOf({.TextureSlots = 1, .KeepsGlyphsApart = true}),
            (std::vector<int>{Batch::Shapes, Letters, Batch::Shapes, Letters}));
  EXPECT_EQ(featuresOf({.TextureSlots = 1}), std::vector<int>{Batch::Shapes | Letters});

  // Buttons with labels, outlined and shadowed letters, letters in a mask and a gradient below them.
  const std::string cases[] = {
      "<Image color='#102030'/><Image size='120 40' y='40' color='#405060' radius='20' outline='2' "
      "outlineColor='#FFFFFF80'><Text size='120 40' fontSize='24' text='Velkあい'/></Image><Image size='120 40' "
      "y='-10' color='#FF40A0' radius='8'><Text size='120 40' fontSize='20' color='#203040' text='■ 12,345'/></Image>",
      "<Image color='red' gradient='blue' gradientAngle='-90'/><Text size='190 60' fontSize='36' outline='3' "
      "outlineColor='#000000C0' text='ぱ Velk'/><Text size='190 60' y='-50' fontSize='28' shadowOffset='3 -3' "
      "shadowColor='#00000080' text='■■ Tess'/>",
      "<Image size='170' color='#203040' radius='30' mask='true'><Image size='80 30' y='30' color='#FFFFFF40' "
      "radius='15'/><Text size='160 40' y='30' fontSize='24' text='フレンド'/><Image size='60' y='-40' "
      "color='#40A0FF' radius='12'/><Text size='160 40' y='-40' fontSize='30' text='1/50'/></Image>",
  };
  GraphicsDevice& device = GraphicsDevice::Get();
  const bool keeps = device.KeepsGlyphsApart();
  for (const std::string& xml : cases) {
    SCOPED_TRACE(xml);
    const auto root = ShowOnCanvas(xml);
    device.SetKeepsGlyphsApart(false);
    const Bitmap together = Rendering::Capture();
    device.SetKeepsGlyphsApart(true);
    EXPECT_EQ(Differing(together, Rendering::Capture(), 0), 0);
    root->DestroyImmediately();
  }
  device.SetKeepsGlyphsApart(keeps);
}

TEST_F(Drawing, AShaderWhoseInputsStayIsShadedOnceAndShownAgainPixelForPixelUntilOneOfThemChanges) {
  // A turned picture on a fraction of a pixel, over a ground that moves.
  ShowOnCanvas(
      "<Image name='Ground' color='red' gradient='blue' gradientAngle='-90' rotation='0'/>"
      "<RawImage name='Sign' size='150 90' x='3.3' y='-27.6' rotation='10' material='Test/Outlined; "
      "_Line=#FFFF0080'/><RawImage name='Pulse' size='70' x='60' y='60' material='Test/Pulsing'/>");
  const auto sign = Find<RawImage>("Sign");
  const auto picture = Drawn(
      "<circle cx='14' cy='20' r='10' fill='#00FF00'/><rect x='26' y='8' width='6' "
      "height='24' fill='#FF00FF80'/>");
  sign->SetTexture(picture);
  Find<RawImage>("Pulse")->SetTexture(picture);
  GraphicsDevice& device = GraphicsDevice::Get();
  const auto shadedAnew = [&] {
    device.SetKeepsStillShading(false);
    const Bitmap shaded = Rendering::Capture();
    device.SetKeepsStillShading(true);
    return shaded;
  };
  const auto expectKeptAsShaded = [&] {
    Bitmap kept;
    for (int frame = 0; frame < 4; ++frame) kept = Rendering::Capture();
    EXPECT_EQ(device.KeptShadingsShown(), 1) << "the picture that reads the time is never kept";
    EXPECT_EQ(Differing(kept, shadedAnew(), 0), 0);
  };

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"its property", [&] { sign->GetMaterial()->SetColor("_Line", Color::Cyan); }},
      {"its place", [&] { sign->GetRectTransform()->SetAnchoredPosition({-20.5f, 11}); }},
      {"its turn", [&] { sign->GetTransform()->SetLocalEulerAngles({0, 0, -35}); }},
      {"its colour", [&] { sign->SetColor(Color::White.WithAlpha(0.6f)); }},
      {"its picture's pixels",
       [&] { picture->Repaint([](Bitmap& pixels) { pixels.SetPixel(20, 20, Color32{255, 0, 0, 255}); }); }},
  };
  expectKeptAsShaded();
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    for (int frame = 0; frame < 4; ++frame) Rendering::Capture();
    change();
    const Bitmap changed = Rendering::Capture();
    EXPECT_EQ(device.KeptShadingsShown(), 0) << "it is shaded anew";
    EXPECT_EQ(Differing(changed, shadedAnew(), 0), 0);
    expectKeptAsShaded();
  }

  // What lies below is no input of its own: it stays kept, and shows what moves below it.
  for (int frame = 0; frame < 4; ++frame) Rendering::Capture();
  Find<Image>("Ground")->GetTransform()->SetLocalEulerAngles({0, 0, 30});
  const Bitmap moved = Rendering::Capture();
  EXPECT_EQ(device.KeptShadingsShown(), 1);
  EXPECT_EQ(Differing(moved, shadedAnew(), 0), 0);
}

TEST_F(Drawing, WhatLooksAsInTheLastFrameIsCopiedFromItAndEveryChangeIsDrawn) {
  // Room for a few cells inside the panel.
  Screen::SetNativeSize({400, 400});
  // A panel over a turning square, with rows, a picture and text of its own, and a spot that drifts over one corner.
  ShowOnCanvas(
      "<Image color='red' gradient='blue' gradientAngle='-90'/><Image name='Below' size='170' color='lime' "
      "alpha='0.5'/><Image size='190' color='#203040' radius='12'><Image name='Row' size='180 50' y='60' "
      "color='#405060' radius='8'><Text name='Label' size='180 40' fontSize='24' text='Velk 001'/></Image>"
      "<RawImage name='Picture' size='60' x='-50' y='-30'/><Text size='100 40' x='40' y='-30' fontSize='20' "
      "text='あいう'/></Image><Image name='Spot' size='30' x='80' y='-80' color='#FFFFFF80' radius='15'/>");
  const Ref<Texture> picture = Drawn("<rect width='40' height='40' fill='yellow'/>");
  Find<RawImage>("Picture")->SetTexture(picture);
  const std::vector<uint8_t> cyan(10 * 10 * 4, 0xFF);
  const auto change = [&](int frame) {
    Find<Image>("Below")->GetRectTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 7.0f * frame));
    Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({80 - 0.7f * frame, -80});
    if (frame == 5) Find<Text>("Label")->SetText("Velk 002");
    if (frame == 7) Find<Image>("Row")->GetRectTransform()->SetAnchoredPosition({0, 59.5f});
    if (frame == 9) picture->Update({10, 10, 10, 10}, cyan.data(), 40);
    if (frame == 11) Find<Image>("Row")->SetColor(ParseHtmlColor("#506070").value());
  };
  GraphicsDevice& device = GraphicsDevice::Get();
  const bool reuses = device.ReusesUnchangedCells();
  int reusedFrames = 0;
  for (int frame = 0; frame < 14; ++frame) {
    SCOPED_TRACE(frame);
    change(frame);
    RunFrames();
    device.SetReusesUnchangedCells(false);
    const Bitmap drawn = Rendering::Capture();
    device.SetReusesUnchangedCells(true);
    const Bitmap reused = Rendering::Capture();
    EXPECT_EQ(Differing(drawn, reused, 0), 0);
    reusedFrames += Rendering::ReusedPixels() > 0;
  }
  // The panel's still cells, once they have looked the same for two frames; never those under the spot.
  EXPECT_GE(reusedFrames, 10);
  device.SetReusesUnchangedCells(reuses);
}

TEST_F(Drawing, ALargePictureIsDrawnOnlyAcrossTheBandsWhereItsTexelsShowAndLooksTheSame) {
  // Clear but for a soft disc and a thin see-through bar above it, and downloaded as pictures are.
  Bitmap pixels(300, 300);
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 300; ++x) {
      const float edge = 35 - std::hypot(static_cast<float>(x - 100), static_cast<float>(y - 190));
      if (edge > 0) pixels.SetPixel(x, y, {40, 255, 90, static_cast<uint8_t>(std::min(255.0f, edge * 40))});
      if (x >= 200 && x < 204 && y >= 80 && y < 130) pixels.SetPixel(x, y, {255, 0, 255, 128});
    }
  }
  const auto picture = New<Texture>(PreparedPicture::Decode(pixels.EncodePng()));

  // On a batcher: bands that leave out most of it, none that reach where nothing shows, and none for a picture that
  // may be read from its smaller copies.
  const auto bandsOf = [&](float size) {
    Mesh quad;
    quad.Begin(Shading::Picture, picture);
    quad.AddQuad({-size / 2, -size / 2, size, size});
    Batcher batcher;
    batcher.Begin(Matrix4::Trs({}, {}, {0.01f, 0.01f, 1}), {200, 200});
    batcher.Add(quad, quad.Bounds(), {.ToWorld = Matrix4::Trs({}, Quaternion::Euler(0, 0, 7), Vector3::One)});
    batcher.LeaveOutHidden();
    const Batch& batch = batcher.Batches().at(0);
    return std::pair(batch, batch.Reach);
  };
  const auto [enlarged, reach] = bandsOf(400);
  ASSERT_TRUE(enlarged.IsPartlyHidden);
  int shaded = 0;
  for (const RectInt part : std::span(enlarged.Parts).first(enlarged.PartCount)) shaded += part.width * part.height;
  EXPECT_LT(shaded, reach.width * reach.height * 6 / 10);
  EXPECT_FALSE(bandsOf(120).first.IsPartlyHidden);

  // On the screen, every pixel as it was, however the picture lies.
  ShowOnCanvas("<Image color='red' gradient='blue' gradientAngle='-90'/><RawImage name='Picture' size='310'/>");
  const auto shown = Find<RawImage>("Picture");
  shown->SetTexture(picture);
  GraphicsDevice& device = GraphicsDevice::Get();
  const bool leaves = device.LeavesOutHidden();
  // At about its own size, and enlarged so that filtering reaches across several pixels.
  const std::tuple<float, Vector2, float> places[] = {
      {310, {2.3f, -1.6f}, 7}, {310, {-41.5f, 23.2f}, -33}, {310, {60, 60}, 90}, {900, {150.4f, 119.7f}, 2},
      {900, {-150.4f, -134.7f}, -2}};
  for (const auto& [size, place, turn] : places) {
    SCOPED_TRACE(turn);
    shown->GetRectTransform()->SetSizeDelta({size, size});
    shown->GetRectTransform()->SetAnchoredPosition(place);
    shown->GetTransform()->SetLocalEulerAngles({0, 0, turn});
    device.SetLeavesOutHidden(false);
    const Bitmap whole = Rendering::Capture();
    device.SetLeavesOutHidden(true);
    EXPECT_EQ(Differing(whole, Rendering::Capture(), 0), 0);
  }
  device.SetLeavesOutHidden(leaves);
}

TEST_F(Drawing, TouchesFindWhatIsOnTop) {
  ShowOnCanvas(R"(<Image name='A' color='white/0'/>
    <Image name='B' size='40' sortingOrder='5' scale='1 1 0'/>
    <Node size='100' mask='true'><Image name='C' size='300 20' rotation='90'/></Node>
    <Image name='D' raycastTarget='false'/>
    <Node blocksRaycasts='false'><Image name='E'/></Node>
    <Image name='F' scale='0'/>)");
  Show(R"(<Object><Camera fieldOfView='90' position='0 0 -2'/>
    <Canvas renderMode='world' size='100' scale='0.01' position='1 0 0' rotation='60 0 0'><Image name='W'/></Canvas></Object>)");

  EXPECT_EQ(Hits(0, 0), "BCA");
  EXPECT_EQ(Hits(0, 40), "CA");
  EXPECT_EQ(Hits(0, 60), "A");
  EXPECT_EQ(Hits(50, 5), "AW");
  EXPECT_EQ(Hits(50, 20), "A");

  const RectTransform& tilted = *Find<RectTransform>("W");
  EXPECT_LT(Distance(ScreenToLocalPoint(tilted, LocalToScreenPoint(tilted, {30, -20})).value(), {30, -20}), 0.01f);
}

TEST_F(Drawing, CanvasCoversEveryShapeOfScreenAndYieldsWhenNested) {
  const auto outer = Show("<Canvas/>");
  const std::pair<Vector2Int, Vector2> cases[] = {{{1280, 720}, {1920, 1080}},
                                                  {{1024, 768}, {1920, 1440}},
                                                  {{2380, 1080}, {2380, 1080}},
                                                  {{720, 1280}, {1080, 1920}}};
  Screen::SetRenderScale(0.5f);
  for (const auto& [screen, canvas] : cases) {
    Screen::SetNativeSize(screen);
    RunFrames();
    EXPECT_LT(Distance(outer->GetRectTransform()->Size(), canvas), 0.01f) << screen.x;
    EXPECT_LT(Distance(ScreenRectOf(*outer->GetRectTransform()).Max(), ToVector2(screen) / 2), 0.01f) << screen.x;
  }

  const auto inner = Show("<Canvas/>");
  inner->SetParent(outer);
  EXPECT_LT(Distance(ScreenRectOf(*inner->GetRectTransform()).Max(), Screen::Size()), 0.01f);
}

TEST_F(Drawing, ParticlesBurstTravelDieAndRestart) {
  ShowOnCanvas(R"(<ParticleSystem name='Burst' burst='3' duration='0.1' lifetime='1' speed='100' direction='90'
      shape='square' startSize='20' startColor='red' alphaOverLife='0 1'>
    <ParticleSystem name='Stream' rate='60' loop='true' lifetime='0.5' maxCount='10' color='white/0'/>
  </ParticleSystem>)");
  const auto burst = Find<ParticleSystem>("Burst");
  RunSeconds(0.5f);
  ExpectColors({{0, 50, "red"}, {0, 0, "black"}});
  EXPECT_EQ(Find<ParticleSystem>("Stream")->ParticleCount(), 10);

  RunSeconds(1);
  EXPECT_EQ(burst->ParticleCount(), 0);
  EXPECT_TRUE(burst->IsAlive());
  burst->Stop();
  RunSeconds(0.6f);
  EXPECT_FALSE(burst->IsAlive());

  burst->SetActive(false);
  burst->SetActive(true);
  RunFrames();
  EXPECT_EQ(burst->ParticleCount(), 3);
}

TEST_F(Drawing, AMissingPictureOrShaderIsATemplateError) {
  for (const char* xml :
       {"<Image sprite='no/such.svg'/>", "<Image sprite='../outside.png'/>", "<Image material='None'/>"}) {
    EXPECT_THROW(Show(xml), TemplateError) << xml;
  }
}

}  // namespace
}  // namespace Engine
