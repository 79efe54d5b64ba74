/*
 * Registers a few shaders under names that layouts refer to, then checks drawing, touch, canvas
 * scaling and particles against small layouts built from XML. Most tests show a layout, let frames
 * run and compare single pixels with expected colours. Probe points count from the middle of the
 * 200x200 screen with y up, so an image of size 100 reaches from -50 to 50 on each axis. Where
 * nothing is drawn the screen is black.
 */
#include "engine/render/shader.h"
#include "tests/engine/render/drawing_fixture.h"

namespace Engine {
namespace {

// Materials name these; the tests of what is left undrawn use them too.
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
// Reads the time, so its pixels change from frame to frame though nothing in the layout does.
const Shader Pulsing("Test/Pulsing", "vec4 Shade() { return Standard() * (0.5 + 0.5 * sin(uTime)); }");

TEST_F(Drawing, ShapesMasksAndBlending) {
  // Probes sit just inside and outside an edge, so that a small shift fails. A fill of 0.3 from
  // the right covers x from 20 to 50: 22 is white, 18 black. The radial fill of 0.625 is 225
  // degrees clockwise from the top: (-10, -30) lies at about 198 and is white, (-30, -10) at about
  // 252 and is black. Nested alphas multiply: 0.5 * 0.5 gives a quarter of white, #404040. Nested
  // masks leave their overlap, x from 0 to 50. The mask turned by 45 degrees reaches about 70
  // along the axes but not to (45, 45).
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
  // The offset of a quarter is 50 pixels, so the square around 0 shows again from 45 to 55, with
  // red before it and black after. The probe at -90 reads past the left edge and still finds red.
  // In the band, (0, 0) reads -50 and is red, while the rows outside it keep their own pixels.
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

TEST_F(Drawing, SpritesAreSlicedFittedFilledAndUsedAsMasks) {
  ShowOnCanvas("<Image name='A' size='160 80'><Image name='B' color='lime' active='false'/></Image>");
  const auto image = Find<Image>("A");
  const auto texture = Drawn("<rect width='40' height='40' fill='blue'/><rect width='10' height='10' fill='red'/>");

  // The red corner of 10 lies within the border of 12 and keeps its size when sliced, so 15 pixels
  // in is already blue. Plain stretching from 40 to 160 would make it 40 wide and show red there.
  image->SetSprite(New<Sprite>(texture, Rect{0, 0, 40, 40}, Vector2::Half, Vector4::One * 12));
  ExpectColors({{-75, 35, "red"}, {-65, 35, "blue"}, {-75, -35, "blue"}});
  image->SetSprite(New<Sprite>(texture));
  // Half of the width, from the left, is x from -80 to 0; the red corner is stretched to 40x20.
  image->SetFillAmount(0.5f);
  ExpectColors({{-50, 30, "red"}, {-10, 30, "blue"}, {10, 30, "black"}});
  image->SetFillAmount(1);
  // Contain fits the square picture to the height, 80x80, which leaves the sides beyond 40 empty.
  image->SetFit(PictureFit::Contain);
  ExpectColors({{-30, 30, "red"}, {-50, 30, "black"}});
  // Cover scales the picture to 160x160 and crops it to the middle 80 rows. The red corner, 40
  // high, falls wholly in the part cut from the top.
  image->SetFit(PictureFit::Cover);
  ExpectColors({{-70, 30, "blue"}});

  image->SetFit(PictureFit::Stretch);
  // Only the top left quarter of this sprite is opaque, so as a mask it lets the child through
  // there alone.
  image->SetSprite(New<Sprite>(Drawn("<rect width='20' height='20'/>")));
  image->GetGameObject()->AddComponent(*Type::Find("Mask"));
  // Kept inactive until now, as it would have covered the picture in the checks above.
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
    // Square and rounded pictures are mixed, so that both kinds must share the batches.
    image->SetRadius(x > 0 ? 4 : 0);
    image->GetRectTransform()->SetSize({20, 20});
    image->GetRectTransform()->SetAnchoredPosition({static_cast<float>(x), 0});
    probes.push_back({x, 0, color});
    x += 20;
  }
  GraphicsDevice& device = GraphicsDevice::Get();
  // The list is evaluated before the first pass changes the setting, so its last entry is the
  // device's own slot count, and the loop ends with that restored. With one slot, batching cannot
  // hide a picture drawn from the wrong texture.
  for (const int slots : {Batch::TextureSlots, 1, device.TextureSlots()}) {
    device.SetTextureSlots(slots);
    ExpectColors(probes);
  }
  // Counted with the device's own slots: nine different textures in two calls.
  EXPECT_EQ(Rendering::Measure().DrawCalls, 2);
}

TEST_F(Drawing, CamerasSortCullAndDrawIntoTextures) {
  // Sorting order goes before depth: red (2) covers the canvas (1), which covers both sprites of
  // order 0, and of those the nearer lime covers blue. The main camera draws layer 0 and "Side"
  // layer 3, so the cyan square appears only in the picture of "Side".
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
  // Drawn at once, so that the pixels can be read without a frame in between.
  Rendering::DrawCamera(*Find<Camera>("Side"));
  // At a distance of 2, a view of 90 degrees shows 2 units each way from the middle, 16 pixels a
  // unit. The square fills the upper right quarter, and (48, 16), counted from the top, is its
  // centre.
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
  // Lime inverts to magenta; cyan in the overlay would have come out red.
  ExpectColors({{30, 30, "magenta"}, {-70, 90, "cyan"}});

  // Screen points count y upwards, unlike the bitmap read above: one unit right and one down from
  // the middle (32, 32) is (48, 16). The third value is the distance from the camera.
  const Vector3 onTarget = Find<Camera>("Side")->WorldToScreenPoint({1, -1, 0});
  EXPECT_LT(Distance(onTarget, {48, 16, 2}), 1e-3f);
  EXPECT_LT(Distance(Find<Camera>("Side")->ScreenToWorldPoint(onTarget), {1, -1, 0}), 1e-3f);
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
  // Shrinking to three quarters must still show stripes, shrinking to a third must not, even along
  // one axis only.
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
    // Eight neighbours on the middle row. Even the narrowest picture covers about 90 to 110 there,
    // so the black ground never enters the comparison.
    for (int x = 96; x < 104; ++x) {
      lightest = std::max<int>(lightest, screen.Pixel(x, 100).g);
      darkest = std::min<int>(darkest, screen.Pixel(x, 100).g);
    }
    EXPECT_EQ(lightest - darkest < 40, shape.IsGrey) << shape.Name << ": " << darkest << " to " << lightest;
    root->Destroy();
    RunFrames();
  }
}

TEST_F(Drawing, TouchesFindWhatIsOnTop) {
  // A is fully transparent and still found. C, turned by 90 degrees, is a column 20 wide that its
  // mask cuts at 50 up and down. D, E and F must never be found: one is no target, one lies under
  // a node that blocks no touches, and one has no size.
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
  // W is centred 50 pixels right of the middle. Its tilt of 60 degrees halves its height, so it
  // reaches less than 16 pixels up; lying flat it would reach 25 and be hit at 20 too.
  EXPECT_EQ(Hits(50, 5), "AW");
  EXPECT_EQ(Hits(50, 20), "A");

  const RectTransform& tilted = *Find<RectTransform>("W");
  EXPECT_LT(Distance(ScreenToLocalPoint(tilted, LocalToScreenPoint(tilted, {30, -20})).value(), {30, -20}), 0.01f);
}

TEST_F(Drawing, CanvasCoversEveryShapeOfScreenAndYieldsWhenNested) {
  const auto outer = Show("<Canvas/>");
  // The canvas keeps the screen's shape and is at least 1920x1080, or 1080x1920 on an upright
  // screen. For 1024x768 the width decides: 1920 wide gives 1440 high.
  const std::pair<Vector2Int, Vector2> cases[] = {{{1280, 720}, {1920, 1080}},
                                                  {{1024, 768}, {1920, 1440}},
                                                  {{2380, 1080}, {2380, 1080}},
                                                  {{720, 1280}, {1080, 1920}}};
  // Halves the pixels drawn but not the canvas units: at 1280x720 the canvas still measures
  // 1920x1080 while its corner lies at (640, 360). The fixture's destructor restores the scale.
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

// Where the first particles of a fresh emitter of these settings are drawn.
std::vector<Vector3> FirstParticles(const ParticleSettings& settings) {
  ParticleEmitter emitter(settings);
  emitter.Emit(6, Matrix4::Identity);
  Mesh mesh;
  emitter.Draw(mesh, Matrix4::Identity, Color::White);
  std::vector<Vector3> positions;
  // Takes every vertex, so that the particles' sizes count in the comparison as well as their
  // places.
  for (const Vertex& vertex : mesh.Vertices) positions.push_back(vertex.Position);
  return positions;
}

// A survey that makes every screen only to read it leaves the seeds of the effects that the game shows after it.
TEST(ParticleSeeds, EmittersMadeWhileTheyAreKeptLeaveTheNextEmittersSeed) {
  const ParticleSettings settings{.Area = {400, 300}, .StartSize = {4, 40}};
  std::vector<Vector3> expected;
  {
    const ParticleSeedsKept kept;
    expected = FirstParticles(settings);
  }
  {
    // The end of this block puts the next seed back, however many emitters were made within it.
    const ParticleSeedsKept kept;
    FirstParticles(settings);
    FirstParticles(settings);
  }
  // The order matters: this call takes the seed that was kept, and the next one must then get
  // another.
  EXPECT_EQ(FirstParticles(settings), expected);
  EXPECT_NE(FirstParticles(settings), expected) << "each emitter made outside a keep takes a seed of its own";
}

TEST_F(Drawing, ParticlesBurstTravelDieAndRestart) {
  ShowOnCanvas(R"(<ParticleSystem name='Burst' burst='3' duration='0.1' lifetime='1' speed='100' direction='90'
      shape='square' startSize='20' startColor='red' alphaOverLife='0 1'>
    <ParticleSystem name='Stream' rate='60' loop='true' lifetime='0.5' maxCount='10' color='white/0'/>
  </ParticleSystem>)");
  const auto burst = Find<ParticleSystem>("Burst");
  RunSeconds(0.5f);
  // Half a second at speed 100 upwards puts the burst at 50. The stream is transparent and leaves
  // the middle black.
  ExpectColors({{0, 50, "red"}, {0, 0, "black"}});
  // At 60 a second, each living half a second, about 30 would be alive without the cap.
  EXPECT_EQ(Find<ParticleSystem>("Stream")->ParticleCount(), 10);

  RunSeconds(1);
  EXPECT_EQ(burst->ParticleCount(), 0);
  // The burst's own particles have died, but the looping child still counts.
  EXPECT_TRUE(burst->IsAlive());
  burst->Stop();
  // Stopping the parent stops the child's emission too; 0.6 seconds outlasts its last particles,
  // which live 0.5.
  RunSeconds(0.6f);
  EXPECT_FALSE(burst->IsAlive());

  burst->SetActive(false);
  burst->SetActive(true);
  RunFrames();
  EXPECT_EQ(burst->ParticleCount(), 3);
}

TEST_F(Drawing, AMissingPictureOrShaderIsATemplateError) {
  // A file that is absent, a path that leads upwards and a material whose shader has not been
  // registered.
  for (const char* xml :
       {"<Image sprite='no/such.svg'/>", "<Image sprite='../outside.png'/>", "<Image material='None'/>"}) {
    EXPECT_THROW(Show(xml), TemplateError) << xml;
  }
}

}  // namespace
}  // namespace Engine
