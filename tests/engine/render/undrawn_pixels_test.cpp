#include <limits>

#include "tests/engine/render/drawing_fixture.h"

// What the software rasteriser leaves undrawn because something opaque covers it or it lies out of sight; each test
// shows that every pixel comes out as if all had been drawn.
namespace Engine {
namespace {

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

TEST_F(Drawing, ACameraWithNothingToDrawClearsItsPictureOnceAndDrawsAgainWhenTheFigureComesBack) {
  const auto texture = ShowFilm(R"(<SpriteRenderer name='Figure' layer='3' pixelSize='20' color='red'/>)");
  ShowOnCanvas("<Image color='lime'/><RawImage name='View'/>");
  const auto view = Find<RawImage>("View");
  view->SetTexture(texture);
  const auto figure = GameObject::Find("Figure");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ExpectColors({{0, 0, "red"}, {90, 90, "lime"}});
    // The figure and its view hidden, the picture is cleared and stays as it is while there is nothing to draw.
    figure->SetActive(false);
    view->SetActive(false);
    ExpectColors({{0, 0, "lime"}});
    EXPECT_EQ(texture->ReadPixels().Pixel(32, 32), (Color32{0, 0, 0, 0})) << "the hidden figure stayed in the picture";
    const std::optional<int> cleared = texture->SentContent();
    ASSERT_TRUE(cleared);
    for (int frame = 0; frame < 3; ++frame) ExpectColors({{0, 0, "lime"}});
    EXPECT_EQ(texture->SentContent(), cleared) << "the clear picture was drawn again";
    figure->SetActive(true);
    view->SetActive(true);
  }
  // Shown with nothing in it, the picture is drawn where it shows as before.
  figure->SetActive(false);
  ExpectColors({{0, 0, "lime"}, {90, 90, "lime"}});
  figure->SetActive(true);
  ExpectColors({{0, 0, "red"}, {90, 90, "lime"}});
}

TEST_F(Drawing, ACameraPictureThatItsBackdropCoversHidesWhatLiesBelowItAndKeepsMoving) {
  const auto texture = ShowFilm(
      R"(<SpriteRenderer name='Backdrop' layer='3' pixelSize='400' color='blue'/>)"
      R"(<SpriteRenderer name='Spot' layer='3' pixelSize='20' color='red' sortingOrder='1'/>)");
  ShowOnCanvas("<Image color='lime'/><RawImage name='View'/>");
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
  const auto texture = ShowFilm(
      R"(<SpriteRenderer name='Backdrop' layer='3' pixelSize='400'/>)"
      R"(<SpriteRenderer name='Spot' layer='3' pixelSize='20' color='red' sortingOrder='1'/>)");
  ShowOnCanvas("<RawImage name='Below'/><RawImage name='View'/>");
  const auto backdrop = opaque("blue");
  const auto below = opaque("lime");
  Find<SpriteRenderer>("Backdrop")->SetSprite(New<Sprite>(backdrop));
  Find<RawImage>("Below")->SetTexture(below);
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
  const auto texture = ShowFilm(
      R"(<SpriteRenderer layer='3' pixelSize='400' color='blue'/>)"
      R"(<SpriteRenderer layer='3' pixelSize='50' color='red' rotation='0 0 30' sortingOrder='1'/>)"
      R"(<SpriteRenderer layer='3' pixelSize='30' position='-0.5 -0.4 0' color='yellow' sortingOrder='1'/>)"
      R"(<SpriteRenderer name='Unseen' layer='3' pixelSize='30' position='0.6 0.5 0' color='lime' sortingOrder='1'/>)");
  // The picture's left half fills the screen's right half; the rest of it lies beyond the right edge. The red square
  // straddles that edge.
  ShowOnCanvas("<RawImage name='View' size='200' position='100 30 0' rotation='0 0 8'/>");
  const auto film = Find<Camera>("Film");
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
  const auto texture = ShowFilm(
      R"(<SpriteRenderer layer='3' pixelSize='24' position='0.5 0.55 0' color='red'/>)"
      R"(<SpriteRenderer layer='3' pixelSize='10' position='0.2 0.7 0' color='yellow' sortingOrder='1'/>)");
  ShowOnCanvas(
      "<Image size='200' color='#4060a0'/>"
      "<RawImage name='Turned' size='150 90' position='-20 10 0' rotation='0 0 25' alpha='0.8'/>"
      "<RawImage name='Flipped' size='70' position='55 -55 0'/>");
  const auto film = Find<Camera>("Film");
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
  // An opaque picture hides what lies below it whatever its corners' colours, once it is known to be opaque.
  const auto picture = [](bool isSent) {
    Bitmap pixels(4, 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) pixels.SetPixel(x, y, Color32{200, 40, 90, 255});
    }
    const auto texture = New<Texture>(std::move(pixels));
    if (isSent) GraphicsDevice::Get().SendWhole(*texture);
    Mesh mesh;
    mesh.Begin(Shading::Picture, texture);
    mesh.AddQuad({20, 20, 160, 160});
    mesh.Vertices[1].Color = {90, 200, 40, 255};
    return mesh;
  };
  Mesh faint = picture(true);
  faint.Vertices[3].Color.a = 254;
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
      {"an opaque picture", picture(true), {}, {{21, 21, 158, 158}}},
      {"an opaque picture, moved and cut", picture(true),
       {.ToWorld = Matrix4::Trs({10.3f, -4.6f, 0}, {}, {0.5f, 0.5f, 1}), .Scissor = {0, 0, 80, 200}}, {{21, 6, 59, 78}}},
      {"an opaque picture not yet sent", picture(false), {}, {}},
      {"an opaque picture, faded", picture(true), {.Tint = Color::White.WithAlpha(0.9f)}, {}},
      {"an opaque picture with a faint corner", faint, {}, {}},
      {"an opaque picture, turned", picture(true),
       {.ToWorld = Matrix4::Trs({100, 0, 0}, Quaternion::Euler(0, 0, 20), Vector3::One)}, {}},
      {"an opaque picture, added", picture(true), {.Blend = BlendMode::Additive}, {}},
      {"an opaque picture, masked", picture(true), {.Mask = &mask}, {}},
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
  const Material shift("Test/Shift");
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
      below +
          "<Image size='150' color='#203040' radius='20'><Image size='40' x='20' y='-30' color='#FF000080' "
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
          "<Image size='150 60' y='30' color='#FF40A0' gradient='#A040FF' gradientAngle='0' radius='12'/><Text "
          "size='150 40' y='-30' fontSize='30' text='■■ ■■'/>"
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

  // An opaque picture hides what lies below it as a panel does, upright, and only then.
  Bitmap pixels(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) pixels.SetPixel(x, y, Color32{static_cast<uint8_t>(30 * x), 90, static_cast<uint8_t>(30 * y), 255});
  }
  const auto poster = New<Texture>(std::move(pixels));
  const bool reuses = device.ReusesUnchangedCells();
  device.SetReusesUnchangedCells(false);
  const auto shaded = [&](bool leavesOut) {
    device.SetLeavesOutHidden(leavesOut);
    Rendering::Rasterize();
    return device.PixelsShaded();
  };
  for (const auto& [xml, leastSaved] : {std::pair("<RawImage name='Poster' size='150' x='7.3' y='-3.6'/>", 140 * 140),
                                        std::pair("<RawImage name='Poster' size='150' rotation='30'/>", 0)}) {
    SCOPED_TRACE(xml);
    const auto root = ShowOnCanvas(below + xml);
    Find<RawImage>("Poster")->SetTexture(poster);
    RunFrames();
    Rendering::Rasterize();
    const auto [whole, leftOut] = both();
    EXPECT_EQ(Differing(whole, leftOut, 0), 0);
    const int64_t all = shaded(false);
    const int64_t fewer = shaded(true);
    EXPECT_GE(all - fewer, leastSaved);
    if (leastSaved == 0) EXPECT_EQ(all, fewer);
    root->DestroyImmediately();
  }
  device.SetReusesUnchangedCells(reuses);
  device.SetLeavesOutHidden(leaves);
}

TEST_F(Drawing, EachPartOfABatchThatAPanelSplitsNamesOnlyTheTrianglesThatReachIt) {
  // Rows of letters from top to bottom, split by a panel into what shows above it and below it.
  std::string rows;
  for (int row = 0; row < 12; ++row) {
    rows += "<Text size='190 16' y='" + std::to_string(90 - row * 16) +
            "' fontSize='12' color='yellow' text='Velk ■■■■■■ Velk ■■■■'/>";
  }
  GraphicsDevice& device = GraphicsDevice::Get();
  const bool leaves = device.LeavesOutHidden();
  const auto drawn = [&](bool leavesOut) {
    device.SetLeavesOutHidden(leavesOut);
    Bitmap picture = Rendering::Capture();
    return std::pair(std::move(picture), device.TrianglesNamed());
  };
  for (const std::string panel : {"<Image size='200 80' color='#203040'/>",
                                  "<Image size='200 60' y='40' color='#203040'/><Image size='200 30' y='-50' "
                                  "color='#203040'/>"}) {
    SCOPED_TRACE(panel);
    const auto root = ShowOnCanvas("<Image color='#102030'/>" + rows + panel);
    const auto [whole, wholeTriangles] = drawn(false);
    const auto [leftOut, leftOutTriangles] = drawn(true);
    EXPECT_EQ(Differing(whole, leftOut, 0), 0);
    // Drawn whole, every triangle is named once; in parts, none of those wholly under a panel.
    EXPECT_LT(leftOutTriangles, wholeTriangles);
    root->DestroyImmediately();
  }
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

TEST_F(Drawing, APictureAmongManyBoxesKeepsABatchOfItsOwnWhereEitherWouldPayForTheOthersFeaturesAndLooksTheSame) {
  const Matrix4 pixels = Matrix4::Trs({-1, -1, 0}, {}, {0.01f, 0.01f, 1});
  Mesh box;
  box.AddShape({20, 20, 20, 20}, {.Color = {255, 64, 160, 255}, .Radii = Vector4::One * 6, .Softness = 4});
  Mesh picture;
  picture.Begin(Shading::Picture, New<Texture>(Bitmap(4, 4)));
  picture.AddQuad({60, 20, 20, 20});
  const auto featuresOf = [&](float mostBurdened) {
    Batcher batcher;
    batcher.Begin(pixels, {200, 200}, {.TextureSlots = 1, .MostBurdenedPixels = mostBurdened});
    for (const Mesh* mesh : {&box, &box, &picture, &box, &box}) batcher.Add(*mesh, mesh->Bounds(), {});
    std::vector<int> features;
    for (const Batch& batch : batcher.Batches()) features.push_back(batch.Features);
    return features;
  };
  // Two boxes of 784 pixels each, their softness included, would pay for the picture's texture, and it for their
  // arithmetic.
  EXPECT_EQ(featuresOf(1000), (std::vector<int>{Batch::Shapes, Batch::OneTexture, Batch::Shapes}));
  EXPECT_EQ(featuresOf(10000), std::vector<int>{Batch::Shapes | Batch::OneTexture});
  EXPECT_EQ(featuresOf(std::numeric_limits<float>::infinity()), std::vector<int>{Batch::Shapes | Batch::OneTexture});

  // Glowing sticks over a picture and between two, as a crowd with a figure among them is drawn.
  GraphicsDevice& device = GraphicsDevice::Get();
  const float mostBurdened = device.MostBurdenedPixels();
  const auto root = ShowOnCanvas(
      "<RawImage name='Back' size='160 120' x='-40'/><Image size='40 90' x='-60' color='#FF5FA8' radius='12' "
      "softness='10'/><Image size='40 90' x='-10' color='#4B9BFF' radius='12' softness='10'/>"
      "<RawImage name='Front' size='60 60' x='40'/><Image size='30 80' x='70' color='#4BFFC8' radius='8' "
      "shadow='6' shadowColor='#4BFFC8'/>");
  Find<RawImage>("Back")->SetTexture(Drawn("<rect width='40' height='40' fill='navy'/>"));
  Find<RawImage>("Front")->SetTexture(
      Drawn("<circle cx='20' cy='20' r='18' fill='orange'/><rect width='8' height='40' fill='white'/>"));
  device.SetMostBurdenedPixels(std::numeric_limits<float>::infinity());
  const Bitmap together = Rendering::Capture();
  device.SetMostBurdenedPixels(64);
  EXPECT_EQ(Differing(together, Rendering::Capture(), 0), 0);
  device.SetMostBurdenedPixels(mostBurdened);
  root->DestroyImmediately();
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
  const std::tuple<float, Vector2, float> places[] = {{310, {2.3f, -1.6f}, 7},
                                                      {310, {-41.5f, 23.2f}, -33},
                                                      {310, {60, 60}, 90},
                                                      {900, {150.4f, 119.7f}, 2},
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

}  // namespace
}  // namespace Engine
