#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "engine/render/hidden_areas.h"
#include "engine/render/shader_warm_up.h"
#include "engine/render/unchanged_cells.h"
#include "engine/render/window.h"
#include "tests/engine/render/drawing_fixture.h"

// What the software rasteriser keeps from earlier frames instead of drawing it again; each test shows that every pixel
// comes out as if all had been drawn.
namespace Engine {
namespace {

TEST_F(Drawing, HeldScreenTexturesOutlastIdleFramesSoThatAPassThatComesLaterMakesNone) {
  Rendering::HoldScreenTextures(3);
  const auto root = ShowOnCanvas("<Image color='red'/><Image name='Pass' material='Test/Shift' active='false'/>");
  ExpectAPassAfterIdleFramesToMakeNoTexture(root);
}

TEST_F(Drawing, ATargetThatItsBorrowerHoldsIsNoneOfTheScreenTexturesHeldForAPassThatComesLater) {
  // A size of its own, so that no other test has left targets of it to spare.
  Screen::SetNativeSize({310, 170});
  while (!AreShadersWarm()) Rendering::Rasterize();
  const auto root = ShowOnCanvas("<RawImage name='Ground'/><Image name='Pass' material='Test/Shift' active='false'/>");
  Find<RawImage>("Ground")->SetTexture(Drawn("<rect width='40' height='40' fill='red'/>"));
  // The still ground is kept in a target that it holds for far longer than a spare waits to be lent.
  for (int frame = 0; frame < 200; ++frame) Rendering::Capture();
  Rendering::HoldScreenTextures(2);
  ExpectAPassAfterIdleFramesToMakeNoTexture(root);
}

TEST_F(Drawing, APopupThatBlursOverAPanelThatBlursFindsTheTargetsOfItsBlurReady) {
  // Drawn first in another shape, as a run that changes the screen's shape is: what counts as a small target follows
  // the screen drawn now, not the one of the first frame.
  Rendering::Capture();
  // A size of its own, so that no other test has left targets of its blur's sizes to spare.
  Screen::SetNativeSize({1270, 714});
  const auto root = ShowOnCanvas(
      "<Image color='red' gradient='blue'/><Image material='UI/Blur; _Tint=#10204080'/><Image size='100' "
      "color='lime'/><Image name='Popup' material='UI/Blur; _Tint=#40200080' active='false'/>");
  Rendering::Capture();
  const int made = TexturesMade();
  root->FindDescendant("Popup")->SetActive(true);
  Rendering::Capture();
  EXPECT_EQ(TexturesMade(), made);
  root->DestroyImmediately();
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
      {"its place",
       [&] {
         sign->GetRectTransform()->SetAnchoredPosition({-20.5f, 11});
       }},
      {"its turn",
       [&] {
         sign->GetTransform()->SetLocalEulerAngles({0, 0, -35});
       }},
      {"its colour", [&] { sign->SetColor(Color::White.WithAlpha(0.6f)); }},
      {"its picture's pixels",
       [&] { picture->Repaint([](Bitmap& pixels) {
               pixels.SetPixel(20, 20, Color32{255, 0, 0, 255});
             }); }},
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
    EXPECT_EQ(DifferingWhenReused(), 0);
    reusedFrames += Rendering::ReusedPixels() > 0;
  }
  // The panel's still cells, once they have looked the same for two frames; never those under the spot.
  EXPECT_GE(reusedFrames, 10);
  device.SetReusesUnchangedCells(reuses);
}

TEST_F(Drawing, AStillGroundPictureIsCopiedOnlyWhereNoPanelHidesItAndNoCellIsCopiedFromTheLastFrame) {
  Screen::SetNativeSize({400, 400});
  ShowOnCanvas(
      "<RawImage name='Ground'/><Image size='190' x='-60' y='60' color='#203040'/><Image name='Spot' size='30' "
      "color='#FFFFFF80' radius='15'/>");
  Find<RawImage>("Ground")->SetTexture(
      Drawn("<rect width='40' height='40' fill='blue'/><rect width='20' height='40' fill='red'/>"));
  GraphicsDevice& device = GraphicsDevice::Get();
  const bool reuses = device.ReusesUnchangedCells();
  for (int frame = 0; frame < 12; ++frame) {
    SCOPED_TRACE(frame);
    Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({80, -100 + 8.0f * frame});
    RunFrames();
    EXPECT_EQ(DifferingWhenReused(), 0);
    if (frame < 6) continue;
    // Once the ground is kept and the cells away from the spot reused, the ground is copied only where neither they
    // nor the panel lie: in the cells that the spot passes over, and a few more kept for the next frame.
    EXPECT_GT(Rendering::ReusedPixels(), 400 * 400 / 2);
    EXPECT_LT(device.PixelsCopied() - Rendering::ReusedPixels(), 400 * 400 / 4)
        << device.PixelsCopied() << " " << Rendering::ReusedPixels();
  }
  device.SetReusesUnchangedCells(reuses);
}

TEST_F(Drawing, PlainPicturesLyingStillOverTheGroundAreKeptWithItUntilOneOfThemChanges) {
  Screen::SetNativeSize({400, 400});
  const auto [ground, tint] = GroundAndTint();
  constexpr int Frames = 24;
  // The same frames with the ground kept and without: a ground, a faint picture and a band of colour over it, and
  // over them a spot that drifts, as a stage's items do.
  const auto play = [&](bool keeps) {
    return CaptureGroundFrames(
        keeps,
        "<RawImage name='Ground'/><RawImage name='Tint' color='#FFFFFF50'/><Image name='Band' size='400 160' "
        "y='-120' color='#FF4F7B70' gradient='#FF4F7B00' gradientAngle='90'/><Image name='Spot' size='40' "
        "color='#20E0FFA0' radius='20'/>",
        ground, tint, Frames, [](int frame) {
          if (frame == 8) Find<RawImage>("Tint")->SetColor(ParseHtmlColor("#FFFFFF70").value());
          if (frame == 16) Find<Image>("Band")->GetRectTransform()->SetAnchoredPosition({0, -110});
          Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({-100 + 8.0f * frame, 40});
        });
  };
  const auto drawn = play(false);
  const auto kept = play(true);
  int keptFrames = 0;
  for (int frame = 0; frame < Frames; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(Differing(drawn[frame].first, kept[frame].first, 0), 0);
    // The cells under the spot take the ground and what lies still over it in one copy, and shade the spot alone.
    keptFrames += kept[frame].second * 2 < drawn[frame].second;
  }
  // All but the first few and the few after each change, in which what changed has not yet stayed long enough.
  EXPECT_GE(keptFrames, Frames - 3 * 3);
}

TEST_F(Drawing, AnOpaquePictureKeptWithTheGroundShowsWhereItHidesTheGroundAsAnEventsLogoDoes) {
  Screen::SetNativeSize({400, 400});
  const auto [ground, tint] = GroundAndTint();
  const Ref<Texture> logo = Drawn("<rect width='40' height='40' fill='#30FF60'/>");
  constexpr int Frames = 12;
  // A logo lying still over the ground hides some of it, so that the ground's own pixels come from the kept picture
  // only around it; a spot drifts across it, so that the cells that it passes are drawn anew in each frame.
  const auto play = [&](bool keeps) {
    return CaptureGroundFrames(
        keeps,
        "<RawImage name='Ground'/><RawImage name='Tint' size='180 70' x='-90' y='120'/><Image name='Spot' "
        "size='40' color='#20E0FFA0' radius='20'/>",
        ground, logo, Frames,
        [](int frame) { Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({-140 + 8.0f * frame, 100}); });
  };
  const auto drawn = play(false);
  const auto kept = play(true);
  for (int frame = 0; frame < Frames; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(Differing(drawn[frame].first, kept[frame].first, 0), 0);
  }
}

TEST_F(Drawing, AStillScreenGoesToTheWindowOnceAndAgainOnlyWhenItChangesOrTheWindowIsExposed) {
  Screen::SetNativeSize({400, 400});
  while (!AreShadersWarm()) Rendering::Rasterize();
  ShowOnCanvas("<Image color='#203040'/><Image name='Spot' size='30' color='#FFFFFF80' radius='15'/>");
  Window& window = Window::Get();
  const auto presented = [&window](int frames) {
    const int before = window.FramesPresented();
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      Rendering::DrawToWindow();
    }
    return window.FramesPresented() - before;
  };
  // Until its cells are kept, and then not at all.
  EXPECT_GT(presented(4), 0);
  EXPECT_EQ(presented(30), 0);
  Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({60, 0});
  EXPECT_EQ(presented(1), 1);
  presented(4);
  EXPECT_EQ(presented(10), 0);
  // A window that the system has uncovered gets the whole frame again, once.
  window.MarkExposed();
  EXPECT_EQ(presented(1), 1);
  EXPECT_EQ(presented(10), 0);
}

TEST_F(Drawing, APictureOfAStillWindowTakenIntoANewTargetIsWhole) {
  // A size of its own, so that the picture is taken into a target that no other test has left to spare: one whose
  // framebuffer the first copy into it makes.
  Screen::SetNativeSize({410, 390});
  while (!AreShadersWarm()) Rendering::Rasterize();
  const auto [ground, tint] = GroundAndTint();
  // A kept ground under a panel with words, as a screen that a player shares from, or that the town map stills, is.
  ShowOnCanvas(
      "<RawImage name='Ground'/><RawImage name='Tint' color='#FFFFFF50'/><Image size='190' color='#203040' "
      "radius='12'><Text size='180 40' fontSize='24' text='Velk 001'/></Image>");
  Find<RawImage>("Ground")->SetTexture(ground);
  Find<RawImage>("Tint")->SetTexture(tint);
  // Until the window keeps every cell.
  for (int frame = 0; frame < 8; ++frame) {
    RunFrames();
    Rendering::DrawToWindow();
  }
  const Bitmap taken = Rendering::Capture();
  // Within a step of rounding.
  EXPECT_EQ(Differing(taken, Rendering::CaptureAnew(), 2), 0);
}

TEST_F(Drawing, AGroundThatACoverHidesIsKeptWhileTheScreenStaysAndCopiedInTheFirstFrameThatTheCoverLetsItThrough) {
  Screen::SetNativeSize({400, 400});
  const auto [ground, tint] = GroundAndTint();
  constexpr int Hidden = 10;
  constexpr int Frames = Hidden + 4;
  // A ground with a faint picture over it, under a cover of plain colour that stands still and then fades, as a
  // cut-in does over the scene that it opens.
  const auto play = [&](bool keeps) {
    return CaptureGroundFrames(
        keeps,
        "<RawImage name='Ground'/><RawImage name='Tint' color='#FFFFFF50'/><Image name='Cover' color='#1B1050'/>",
        ground, tint, Frames, [](int frame) {
          if (frame >= Hidden) Find<Image>("Cover")->SetAlpha(0.8f - 0.2f * static_cast<float>(frame - Hidden));
        });
  };
  const auto drawn = play(false);
  const auto kept = play(true);
  for (int frame = 0; frame < Frames; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(Differing(drawn[frame].first, kept[frame].first, 0), 0);
  }
  // The ground and its tint come in one copy under the fading cover, which alone is shaded, from its first frame on,
  // while without the keeping the cells below the cover must stay for a few frames before they are copied.
  for (int frame = Hidden; frame < Hidden + 3; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_LT(kept[frame].second * 2, drawn[frame].second);
  }
  // The one frame that kept them, while all stood still, is repaid.
  const auto total = [](const auto& frames) {
    return std::accumulate(frames.begin(), frames.end(), int64_t{0},
                           [](int64_t sum, const auto& frame) { return sum + frame.second; });
  };
  EXPECT_LT(total(kept), total(drawn));
}

TEST_F(Drawing, AStillGroundThatChangesLongAfterItWasKeptKeepsTheNewOneWithoutMakingATexture) {
  // A size of its own, so that no other test has left targets of it to spare; and the shaders' warm-up's own done.
  Screen::SetNativeSize({260, 200});
  while (!AreShadersWarm()) Rendering::Rasterize();
  ShowOnCanvas("<RawImage name='Ground'/><Image name='Spot' size='30' color='#FFFFFF80' radius='15'/>");
  const auto ground = Find<RawImage>("Ground");
  const std::array<std::pair<Ref<Texture>, const char*>, 2> pictures{
      {{Drawn("<rect width='40' height='40' fill='blue'/>"), "blue"},
       {Drawn("<rect width='40' height='40' fill='red'/>"), "red"}}};
  for (int change = 0; change < 4; ++change) {
    SCOPED_TRACE(change);
    const auto& [picture, color] = pictures[change % 2];
    ground->SetTexture(picture);
    const int made = TexturesMade();
    // Kept after a few frames, and then far longer than a target is kept for another to borrow.
    for (int frame = 0; frame < 200; ++frame) {
      Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({-60 + 0.5f * static_cast<float>(frame), 0});
      RunFrames();
      Rendering::Rasterize();
    }
    if (change > 0) EXPECT_EQ(TexturesMade(), made);
    ExpectColors({{-100, 80, color}, {100, -80, color}});
  }
}

TEST_F(Drawing, AGroundThatTakesAStillOnesPlaceOrTakesTurnsIsReadFromItsPictureOnceAndOneThatFadesIsNotCopied) {
  Screen::SetNativeSize({320, 200});
  while (!AreShadersWarm()) Rendering::Rasterize();
  ShowOnCanvas("<RawImage name='Ground'/><Image name='Spot' size='20' color='#FFFFFF80' radius='10'/>");
  const auto ground = Find<RawImage>("Ground");
  const auto frames = RasterizeFrames;
  constexpr int64_t Screenful = 320 * 200;
  ground->SetTexture(Drawn("<rect width='40' height='40' fill='blue'/>"));
  frames(60);

  // A club's stage built anew: the next frames copy the new ground instead of reading its picture again.
  ground->SetTexture(Drawn("<rect width='40' height='40' fill='red'/>"));
  EXPECT_LT(frames(3).first, Screenful * 3 / 2);
  ExpectColors({{-140, 80, "red"}, {140, -80, "red"}});

  // Two clubs' stages that take turns: once each has been kept, coming back copies it instead of reading it again.
  const Ref<Texture> pictures[] = {Drawn("<rect width='40' height='40' fill='blue'/>"),
                                   Drawn("<rect width='40' height='40' fill='red'/>")};
  for (int turn = 0; turn < 8; ++turn) {
    SCOPED_TRACE(turn);
    ground->SetTexture(pictures[turn % 2]);
    const int64_t shaded = frames(2).first;
    if (turn >= 2) EXPECT_LT(shaded, Screenful / 2);
    ExpectColors({{-140, 80, turn % 2 ? "red" : "blue"}});
  }

  // A ground that darkens changes in every frame: after its first step it is drawn as it is, not kept and copied.
  frames(60);
  for (int step = 1; step <= 10; ++step) {
    const float light = 1 - 0.05f * static_cast<float>(step);
    ground->SetColor({light, light, light, 1});
    const int64_t copied = frames(1).second;
    if (step > 1) EXPECT_LT(copied, Screenful / 2) << step;
  }
}

TEST_F(Drawing, AShadedPictureThatTurnsToAnotherOfItsSizeNowAndThenIsShadedIntoTheTextureOfTheLastOne) {
  // The second lets through where the first covered: what the first left in a reused texture would show.
  const std::array<Ref<Texture>, 3> pictures{Drawn("<rect width='40' height='40' fill='#00FF00'/>"),
                                             Drawn("<circle cx='20' cy='20' r='8' fill='#0000FF80'/>"),
                                             Drawn("<rect x='4' width='10' height='40' fill='white'/>")};
  // A size of its own, so that no other test has left targets of it to spare.
  const auto banner = ShowBannerBesideAPulse({250, 190}, pictures[0]);
  GraphicsDevice& device = GraphicsDevice::Get();
  int made = 0;
  for (int turn = 0; turn < 5; ++turn) {
    SCOPED_TRACE(turn);
    banner->SetTexture(pictures[turn % pictures.size()]);
    if (turn == 1) made = TexturesMade();
    // Far longer than a target is kept for another to borrow.
    for (int frame = 0; frame < 200; ++frame) Rendering::Capture();
    EXPECT_EQ(device.KeptShadingsShown(), 1);
    const Bitmap kept = Rendering::Capture();
    device.SetKeepsStillShading(false);
    EXPECT_EQ(Differing(kept, Rendering::Capture(), 0), 0);
    device.SetKeepsStillShading(true);
  }
  EXPECT_EQ(TexturesMade(), made);
}

TEST_F(Drawing, TheShadedPicturesOfAScreenThatHasGoneAreNotKeptForTheNext) {
  const std::array<Ref<Texture>, 2> pictures{Drawn("<rect width='40' height='40' fill='#00FF00'/>"),
                                             Drawn("<rect x='4' width='10' height='40' fill='white'/>")};
  const auto banner = ShowBannerBesideAPulse({260, 190}, pictures[0]);
  GraphicsDevice& device = GraphicsDevice::Get();
  // Kept, out of sight for a while, back with another look of its size: into its last look's texture, unless the
  // screen went in between.
  for (const bool isScreenGone : {false, true}) {
    SCOPED_TRACE(isScreenGone);
    banner->SetTexture(pictures[0]);
    for (int frame = 0; frame < 60; ++frame) Rendering::Capture();
    ASSERT_EQ(device.KeptShadingsShown(), 1);
    banner->GetGameObject()->SetActive(false);
    for (int frame = 0; frame < 3; ++frame) Rendering::Capture();
    if (isScreenGone) GraphicsDevice::LetGoOfTheScreensSpares();
    for (int frame = 0; frame < 3; ++frame) Rendering::Capture();
    const int made = TexturesMade();
    banner->SetTexture(pictures[1]);
    banner->GetGameObject()->SetActive(true);
    for (int frame = 0; frame < 60; ++frame) Rendering::Capture();
    EXPECT_EQ(device.KeptShadingsShown(), 1);
    EXPECT_EQ(TexturesMade() - made, isScreenGone ? 1 : 0);
  }
}

TEST_F(Drawing, GroundsThatChangeEverySoOftenAsABannersDoReuseTheTargetOfTheLastOneLetGo) {
  Screen::SetNativeSize({320, 200});
  while (!AreShadersWarm()) Rendering::Rasterize();
  const auto turn = ShowGroundThatTurns();
  for (int index = 0; index < 3; ++index) turn();
  const int before = TexturesMade();
  for (int index = 0; index < 5; ++index) {
    SCOPED_TRACE(index);
    turn();
  }
  EXPECT_EQ(TexturesMade(), before);
}

TEST_F(Drawing, AGroundReadiedToTakeTurnsMakesNoTextureFromItsFirstTurn) {
  while (!AreShadersWarm()) Rendering::Rasterize();
  const auto turn = ShowGroundThatTurns();
  // Each round in a size of its own, so that no other test or round has left a target of it to spare.
  for (const auto& [isReadied, size] :
       {std::pair{false, Vector2Int{324, 200}}, std::pair{true, Vector2Int{328, 200}}}) {
    SCOPED_TRACE(isReadied);
    Screen::SetNativeSize(size);
    RasterizeFrames(60);
    if (isReadied) GraphicsDevice::ReadySpareGround(Screen::Resolution());
    const int made = TexturesMade();
    for (int index = 0; index < 3; ++index) turn();
    EXPECT_EQ(TexturesMade() - made, isReadied ? 0 : 1);
  }
}

TEST_F(Drawing, AScreenThatTurnsAndBackFindsTheTargetsOfBothShapesUntilItGoes) {
  // A size of its own, so that no other test has left targets of it to spare.
  Screen::SetNativeSize({330, 190});
  while (!AreShadersWarm()) Rendering::Rasterize();
  // A still ground, a spot that moves over it, and a figure filmed by a camera into a square as tall as the screen,
  // filmed anew at each turn as a dressed character is.
  ShowOnCanvas(
      "<RawImage name='Ground'/><Image name='Spot' size='20' color='#FFFFFF80' radius='10'/>"
      "<RawImage name='Figure' size='60'/>");
  Instantiate(
      Resources::Build("<Template><Object><Camera name='Film' orthographicSize='1' layers='3' "
                       "position='0 0 -2'/><SpriteRenderer layer='3' pixelSize='400' color='lime'/></Object>"
                       "</Template>"));
  Find<RawImage>("Ground")->SetTexture(Drawn("<rect width='40' height='40' fill='blue'/>"));
  const auto turn = [] {
    Screen::SetNativeSize({Screen::NativeSize().y, Screen::NativeSize().x});
    const Ref<RenderTexture> film = Rendering::TemporaryTexture(Screen::Height(), Screen::Height());
    Find<Camera>("Film")->SetTargetTexture(film);
    Find<RawImage>("Figure")->SetTexture(film);
    // Far longer than a target is kept for another to borrow.
    for (int frame = 0; frame < 200; ++frame) {
      Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({-60 + 0.5f * static_cast<float>(frame % 100), 0});
      RunFrames();
      Rendering::Rasterize();
    }
    EXPECT_EQ(DifferingWhenReused(), 0);
    ExpectColors({{-80, 90, "blue"}, {0, 0, "lime"}});
  };
  turn();
  turn();
  const int made = TexturesMade();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    turn();
    turn();
    EXPECT_EQ(TexturesMade(), made);
  }
  // The screen that turned has gone, and the next does not hold its targets of the other shape.
  GraphicsDevice::LetGoOfTheScreensSpares();
  for (int frame = 0; frame < 200; ++frame) Rendering::Rasterize();
  turn();
  EXPECT_GT(TexturesMade(), made);
  turn();
}

TEST_F(Drawing, ATurningBarAndAPictureClearButForACornerRedrawOnlyTheCellsTheyChange) {
  Screen::SetNativeSize({448, 448});
  while (!AreShadersWarm()) Rendering::Rasterize();
  // A thin bar turned across the screen, as a spotlight is, a spot that moves in a corner, and a picture over all the
  // screen, clear but for a corner, as a spotlight's beam fades out across its quad.
  ShowOnCanvas(
      "<Image color='red' gradient='blue' gradientAngle='-90'/>"
      "<Image name='Bar' size='4 280' rotation='45' color='#FFFFFF60'/>"
      "<Image name='Spot' size='8' x='85' y='-85' color='#FFFFFF80' radius='4'/>"
      "<RawImage name='Glow' anchor='stretch' raycastTarget='false'/>");
  Find<RawImage>("Glow")->SetTexture(Drawn("<rect x='32' width='8' height='8' fill='white'/>"));
  const auto reusedShare = [&](const std::function<void(int)>& change) {
    for (int frame = 0; frame < 6; ++frame) {
      change(frame);
      RunFrames();
      Rendering::Rasterize();
    }
    return static_cast<double>(Rendering::ReusedPixels()) / (448.0 * 448.0);
  };
  const auto moveSpot = [](int frame) {
    Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({85 - 0.3f * static_cast<float>(frame), -85});
  };
  // Only the corner's cell changes.
  EXPECT_GT(reusedShare(moveSpot), 0.95);
  EXPECT_EQ(DifferingWhenReused(), 0);
  // The bar's box is the whole screen, but it touches fewer than half of the cells.
  EXPECT_GT(reusedShare([&](int frame) {
              moveSpot(frame);
              Find<Image>("Bar")->GetRectTransform()->SetLocalRotation(
                  Quaternion::Euler(0, 0, 45 + 0.3f * static_cast<float>(frame)));
            }),
            0.5);
  EXPECT_EQ(DifferingWhenReused(), 0);
  // The picture drifts: only the cells of its corner change.
  EXPECT_GT(reusedShare([&](int frame) {
              moveSpot(frame);
              Find<RawImage>("Glow")->GetRectTransform()->SetAnchoredPosition({0.2f * static_cast<float>(frame), 0});
            }),
            0.75);
  EXPECT_EQ(DifferingWhenReused(), 0);
}

TEST_F(Drawing, AScreenReadiedForItsTurnMakesNoTextureAsItFirstTurns) {
  while (!AreShadersWarm()) Rendering::Rasterize();
  ShowOnCanvas("<RawImage name='Ground'/><Image name='Spot' size='20' color='#FFFFFF80' radius='10'/>");
  Find<RawImage>("Ground")->SetTexture(Drawn("<rect width='40' height='40' fill='blue'/>"));
  // Enough for the ground to be kept and the cells around the moving spot to be copied.
  const auto frames = [] {
    for (int frame = 0; frame < 60; ++frame) {
      Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({-60 + static_cast<float>(frame), 0});
      RunFrames();
      Rendering::Rasterize();
    }
  };
  const auto turn = [&] {
    Screen::SetNativeSize({Screen::NativeSize().y, Screen::NativeSize().x});
    frames();
    EXPECT_EQ(DifferingWhenReused(), 0);
    ExpectColors({{-80, 90, "blue"}});
  };
  // Each round in a size of its own, so that no other test or round has left targets of the turned shape to spare.
  for (const auto& [isReadied, size] :
       {std::pair{false, Vector2Int{350, 210}}, std::pair{true, Vector2Int{354, 210}}}) {
    SCOPED_TRACE(isReadied);
    Screen::SetNativeSize(size);
    frames();
    if (isReadied) Rendering::ReadyForTheTurn();
    const int made = TexturesMade();
    turn();
    turn();
    EXPECT_EQ(TexturesMade() > made, !isReadied);
    GraphicsDevice::LetGoOfTheScreensSpares();
  }
}

TEST_F(Drawing, UnderAShadeOverAllTheScreenItsBackdropAndTheCellsOverItAreKeptUntilWhatTheyShowChanges) {
  Screen::SetNativeSize({400, 400});
  // A camera's picture, new in every frame as a character's is.
  const auto texture =
      ShowFilm(R"(<SpriteRenderer layer='3' pixelSize='400' color='blue'/>)"
               R"(<SpriteRenderer name='Dot' layer='3' pixelSize='20' color='red' sortingOrder='1'/>)");
  GraphicsDevice& device = GraphicsDevice::Get();
  const bool reuses = device.ReusesUnchangedCells();
  for (const auto [shade, blurs] :
       {std::pair{"UI/Blur; _Tint=#10204080", true}, {"UI/Blur; _QUALITY_LOW", true}, {"Test/Shift", false}}) {
    SCOPED_TRACE(shade);
    // Below the shade a scene with pictures; over it a panel with text, and a spot that drifts over one corner.
    const auto root = ShowOnCanvas(
        "<Image color='red' gradient='blue' gradientAngle='-90'/><Image name='Below' size='120' x='-60' color='lime'/>"
        "<RawImage name='Picture' size='80' x='90' y='90'/><RawImage name='View' size='40' x='-58' y='-58' "
        "active='false'/><Image name='Shade' material='" +
        std::string(shade) +
        "'/><Image name='Panel' size='190' color='#20304080' radius='12'><Text name='Label' size='180 40' "
        "fontSize='24' text='Velk 001'/></Image><Image name='Spot' size='30' x='80' y='-80' color='#FFFFFF80' "
        "radius='15'/>");
    const Ref<Texture> picture = Drawn("<rect width='40' height='40' fill='yellow'/>");
    Find<RawImage>("Picture")->SetTexture(picture);
    const auto view = root->FindDescendant("View");
    view->GetComponent<RawImage>()->SetTexture(texture);
    const std::vector<uint8_t> cyan(10 * 10 * 4, 0xFF);
    // Each frame changes what lies below the shade, the shade, or only what lies over it. From frame 20 the camera's
    // picture shows below the shade, and changes in every frame.
    const auto change = [&](int frame) -> bool {
      if (frame >= 10 && frame < 13)
        Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({80 - 9.0f * frame, -80});
      if (frame == 4) Find<Image>("Below")->SetColor(Color::Cyan);
      if (frame == 6) Find<Image>("Below")->GetRectTransform()->SetAnchoredPosition({-59.5f, 3});
      if (frame == 8) picture->Update({10, 10, 10, 10}, cyan.data(), 40);
      if (frame == 14) Find<Text>("Label")->SetText("Velk 002");
      if (frame == 16) Find<Image>("Shade")->SetColor(Color{0.8f, 0.9f, 1, 1});
      if (frame == 20) view->SetActive(true);
      if (frame >= 20)
        GameObject::Find("Dot")->GetTransform()->SetLocalPosition({0.8f + 0.02f * (frame - 20), 0.8f, 0});
      return frame == 4 || frame == 6 || frame == 8 || frame >= 20;
    };
    int reusedPixelFrames = 0;
    int reusedAroundTheFilm = 0;
    for (int frame = 0; frame < 30; ++frame) {
      SCOPED_TRACE(frame);
      const bool changesBelow = change(frame);
      RunFrames();
      EXPECT_EQ(DifferingWhenReused(), 0);
      // The capture without keeping came between the frame's change and this one.
      EXPECT_EQ(Rendering::ReusedBackdrop(), frame > 0 && !changesBelow);
      if (changesBelow && !blurs) EXPECT_EQ(Rendering::ReusedPixels(), 0) << "every pixel may read what changed";
      (frame < 20 ? reusedPixelFrames : reusedAroundTheFilm) += Rendering::ReusedPixels() > 0;
    }
    EXPECT_GE(reusedPixelFrames, 8);
    // Only a blur's reach is known, and its cells far from what changes below it are kept.
    if (blurs) {
      EXPECT_GE(reusedAroundTheFilm, 7);
    } else {
      EXPECT_EQ(reusedAroundTheFilm, 0);
    }
    root->DestroyImmediately();
  }
  device.SetReusesUnchangedCells(reuses);
}

TEST_F(Drawing, AStillGroundPictureIsCopiedIntoTheBackdropOfAShadeThatReadsItSharpPixelForPixel) {
  Screen::SetNativeSize({400, 400});
  ShowOnCanvas(
      "<RawImage name='Ground'/><Image name='Spot' size='30' color='#FFFFFF80' radius='15'/>"
      "<Image material='Test/Shift'/>");
  Find<RawImage>("Ground")->SetTexture(
      Drawn("<rect width='40' height='40' fill='blue'/><rect width='20' height='40' fill='red'/>"));
  GraphicsDevice& device = GraphicsDevice::Get();
  // The spot goes to and fro below the shade, so that its backdrop is drawn in every frame, its ground drawn in the
  // first two and copied from the kept one once it has stayed.
  std::array<Bitmap, 2> drawn;
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE(frame);
    Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({frame % 2 * 100.0f, 0});
    RunFrames();
    const Bitmap picture = Rendering::Capture();
    if (frame < 2) {
      drawn[frame] = picture;
      continue;
    }
    EXPECT_EQ(Differing(drawn[frame % 2], picture, 0), 0);
    if (frame > 3) EXPECT_GT(device.PixelsCopied(), 400 * 400 / 2);
  }
}

TEST_F(Drawing, UnderAVeilThatFadesTheCellsThatLookAsInTheLastFrameAreCopiedFromItAndTheVeilIsDrawnOverThem) {
  Screen::SetNativeSize({400, 400});
  // A ground with a panel and a spot that drifts over one corner, under a veil over all the screen and a word over it.
  ShowOnCanvas(
      "<Image color='red' gradient='blue' gradientAngle='-90'/><Image size='190' x='-60' y='60' color='#203040' "
      "radius='12'><Text size='180 40' "
      "fontSize='24' text='Velk 001'/></Image><Image name='Spot' size='30' x='80' y='-80' color='#FFFFFF80' "
      "radius='15'/><Image name='Veil' color='#10204000'/><Text name='Word' size='300 60' fontSize='40' "
      "text='Tesso'/>");
  GraphicsDevice& device = GraphicsDevice::Get();
  const bool reuses = device.ReusesUnchangedCells();
  for (int frame = 0; frame < 14; ++frame) {
    SCOPED_TRACE(frame);
    Find<Image>("Veil")->SetColor(Color{0.1f, 0.2f, 0.3f, 0.1f + 0.05f * frame});
    if (frame >= 6 && frame < 9) Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({80 - 9.0f * frame, -80});
    if (frame == 10) Find<Text>("Word")->SetText("Velk");
    RunFrames();
    EXPECT_EQ(DifferingWhenReused(), 0);
    // The veil changes every pixel, so that no cell of the screen looks as before; those below it mostly do.
    EXPECT_EQ(Rendering::ReusedPixels(), 0);
    if (frame >= 3) EXPECT_GT(device.PixelsCopied(), 400 * 400 / 2) << device.PixelsCopied();
  }
  device.SetReusesUnchangedCells(reuses);
}

TEST_F(Drawing, CellsUnderAVeilThatAnOpaquePictureOverItHidHoldThePanelOnceThePictureMovesAway) {
  Screen::SetNativeSize({400, 400});
  // A card's picture grows out of its place on a panel, over a veil that darkens the rest: where it lay, what lies
  // below the veil was left undrawn while it hid it, and must be drawn once it has gone.
  ShowOnCanvas(
      "<Image color='red' gradient='blue' gradientAngle='-90'/><Image size='190' x='-60' y='60' color='#203040' "
      "radius='12'><Text size='180 40' fontSize='24' text='Velk 001'/></Image><Image name='Veil' "
      "color='#10204000'/><RawImage name='Card' size='90' x='-60' y='60'/>");
  Find<RawImage>("Card")->SetTexture(Drawn("<rect width='40' height='40' fill='#E040A0'/>"));
  GraphicsDevice& device = GraphicsDevice::Get();
  const bool reuses = device.ReusesUnchangedCells();
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE(frame);
    Find<Image>("Veil")->SetColor(Color{0.1f, 0.2f, 0.3f, 0.1f + 0.05f * frame});
    if (frame >= 4) Find<RawImage>("Card")->GetRectTransform()->SetAnchoredPosition({40, -50});
    RunFrames();
    EXPECT_EQ(DifferingWhenReused(), 0);
    // The cells below the veil that it never hid are still copied as it moves.
    if (frame == 4) EXPECT_GT(device.PixelsCopied(), 400 * 400 / 4) << device.PixelsCopied();
  }
  device.SetReusesUnchangedCells(reuses);
}

TEST_F(Drawing, CellsKeptUnderAVeilOrOverAllTheScreenAreCopiedAfterItHasTakenOtherShapesOnlyIfTheyStillHoldThem) {
  // A window that takes other shapes in turn, none of them the first one turned, leaves the kept pixels of the first
  // for new ones, in frames that plan no cells of the kind: with no veil for those below one, and with a blur over a
  // part, which reads what lies around it, for the screen's own.
  GraphicsDevice& device = GraphicsDevice::Get();
  const bool reuses = device.ReusesUnchangedCells();
  const std::pair<const char*, bool> cases[] = {{"under a veil", true}, {"over all the screen", false}};
  for (const auto& [name, isVeiled] : cases) {
    SCOPED_TRACE(name);
    Screen::SetNativeSize({400, 400});
    const auto root = ShowOnCanvas(
        "<Image color='red' gradient='blue' gradientAngle='-90'/><Image size='190' x='-60' y='60' color='#203040' "
        "radius='12'/><Image name='Veil' color='#10204000'/><Image name='Blur' size='60' material='UI/Blur'/>");
    const auto veil = Find<Image>("Veil");
    const auto blur = Find<Image>("Blur")->GetGameObject();
    blur->SetActive(false);
    const auto show = [&](int frames) {
      for (int frame = 0; frame < frames; ++frame) {
        veil->SetColor(Color{0.1f, 0.2f, 0.3f, 0.1f + 0.05f * static_cast<float>(frame % 10)});
        RunFrames();
        Rendering::Rasterize();
      }
    };
    veil->GetGameObject()->SetActive(isVeiled);
    show(4);
    veil->GetGameObject()->SetActive(false);
    blur->SetActive(!isVeiled);
    for (const Vector2Int shape : {Vector2Int{300, 200}, Vector2Int{360, 240}}) {
      Screen::SetNativeSize(shape);
      show(3);
    }
    Screen::SetNativeSize({400, 400});
    veil->GetGameObject()->SetActive(isVeiled);
    blur->SetActive(false);
    for (int frame = 0; frame < 4; ++frame) {
      SCOPED_TRACE(frame);
      show(1);
      EXPECT_EQ(DifferingWhenReused(), 0);
    }
    root->DestroyImmediately();
  }
  device.SetReusesUnchangedCells(reuses);
}

TEST_F(Drawing, APanelUnderSpotsThatChangeApartIsDrawnOnlyInTheCellsAroundThem) {
  Screen::SetNativeSize({400, 400});
  // A panel over most of the screen, and over it five spots far apart, each of which changes in every frame: cutting
  // the cells that stay out of the panel would take more parts than a batch has.
  ShowOnCanvas(
      "<Image color='red' gradient='blue' gradientAngle='-90'/><Image size='190' color='#20304080' radius='12'/>"
      "<Image name='Spot0' size='10' x='-64' y='64' color='white'/><Image name='Spot1' size='10' x='64' y='64' "
      "color='white'/><Image name='Spot2' size='10' x='16' y='16' color='white'/><Image name='Spot3' size='10' "
      "x='-64' y='-64' color='white'/><Image name='Spot4' size='10' x='64' y='-64' color='white'/>");
  GraphicsDevice& device = GraphicsDevice::Get();
  const bool reuses = device.ReusesUnchangedCells();
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(frame);
    for (int spot = 0; spot < 5; ++spot) {
      Find<Image>("Spot" + std::to_string(spot))->SetColor(Color{1, 1, frame % 2 * 0.5f, 1});
    }
    RunFrames();
    EXPECT_EQ(DifferingWhenReused(), 0);
    // The plain ground is drawn whole, as it lies in one piece; the panel only in the cells around the spots, less
    // than half of it.
    if (frame >= 3) EXPECT_LT(device.PixelsShaded(), 400 * 400 + 380 * 380 / 2);
  }
  device.SetReusesUnchangedCells(reuses);
}


TEST_F(Drawing, AShownScreenIsDrawnOnlyAroundWhatChangesAndShowsACellThatTurnsBackAfterAFrame) {
  Screen::SetNativeSize({400, 400});
  while (!AreShadersWarm()) Rendering::Rasterize();
  // A panel with words over a ground, a spot that drifts in one corner and a mark that blinks in another, drawn into
  // a stand-in for the window's surface that holds the last frame, as a window on the software rasteriser does.
  ShowOnCanvas(
      "<Image color='red' gradient='blue' gradientAngle='-90'/><Image size='150' color='#203040' radius='12'>"
      "<Text name='Words' size='140 40' fontSize='24' text='Velk 001'/></Image><Image name='Spot' size='12' x='80' "
      "y='-80' "
      "color='#FFFFFF80' radius='6'/><Image name='Mark' size='12' x='-80' y='80' color='lime'/>");
  GraphicsDevice& device = GraphicsDevice::Get();
  Rendering::DrawEveryFrame(true);
  const auto expectShownAsAnew = [] {
    Bitmap shown = Rendering::Shown();
    EXPECT_EQ(Differing(shown, Rendering::CaptureAnew(), 0), 0);
  };
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE(frame);
    Find<Image>("Spot")->GetRectTransform()->SetAnchoredPosition({80 - 0.7f * frame, -80});
    RunFrames();
    Rendering::DrawFrame();
    // Only the cells around the spot are drawn or copied: none of the rest is copied from the last frame.
    if (frame >= 4) {
      EXPECT_LT(device.PixelsCopied(), 400 * 400 / 8);
      EXPECT_LT(device.PixelsShaded(), 400 * 400 / 4);
    }
    expectShownAsAnew();
  }
  // With all else still, and nothing that is drawn anew in every frame, the mark changes for one frame and turns back
  // to the look that was kept.
  GameObject::Find("Words")->SetActive(false);
  for (const char* color : {"lime", "lime", "lime", "lime", "red", "lime", "lime"}) {
    SCOPED_TRACE(color);
    Find<Image>("Mark")->SetColor(ParseHtmlColor(color).value());
    RunFrames();
    Rendering::DrawFrame();
    expectShownAsAnew();
  }
  Rendering::DrawEveryFrame(false);
}

TEST_F(Drawing, AShownScreenIsDrawnCopiedAndShownOnlyAroundEachClusterOfChanges) {
  Screen::SetNativeSize({400, 400});
  while (!AreShadersWarm()) Rendering::Rasterize();
  // A panel with words over a ground, and two spots in opposite corners that drift and blink in every frame, drawn
  // into a stand-in for a window's surface that holds the last frame: the box around both takes in most of the screen.
  ShowOnCanvas(
      "<Image color='red' gradient='blue' gradientAngle='-90'/><Image size='150' color='#203040' radius='12'>"
      "<Text size='140 40' fontSize='24' text='Velk 001'/></Image><Image name='Low' size='12' x='-80' y='-80' "
      "color='#FFFFFF80' radius='6'/><Image name='High' size='12' x='80' y='80' color='lime'/>");
  GraphicsDevice& device = GraphicsDevice::Get();
  Rendering::DrawEveryFrame(true);
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE(frame);
    const float drift = 0.7f * static_cast<float>(frame);
    Find<Image>("Low")->GetRectTransform()->SetAnchoredPosition({-80 + drift, -80});
    Find<Image>("High")->GetRectTransform()->SetAnchoredPosition({80 - drift, 80});
    Find<Image>("High")->SetColor(ParseHtmlColor(frame % 2 ? "lime" : "yellow").value());
    // The frame drawn, as a window's is, in the step.
    RunFrames();
    // Each spot's few cells are drawn or copied, not the box around both.
    if (frame >= 4) {
      EXPECT_LT(device.PixelsCopied(), 400 * 400 / 16);
      EXPECT_LT(device.PixelsShaded(), 400 * 400 / 6);
    }
    EXPECT_EQ(Differing(Rendering::Shown(), Rendering::CaptureAnew(), 0), 0);
  }
  Rendering::DrawEveryFrame(false);
}

TEST(ShownParts, ClustersOfChangesLieApartNoMoreThanTheMostWithNearOnesJoined) {
  const auto cells = [](int column, int row, int columns, int rows) {
    return RectInt{column * 64, row * 64, columns * 64, rows * 64};
  };
  struct Case {
    const char* Name;
    std::vector<RectInt> Areas;
    std::vector<RectInt> Parts;
  };
  const Case cases[] = {
      {"opposite corners stay apart",
       {cells(0, 0, 1, 1), cells(19, 10, 1, 1)},
       {cells(0, 0, 1, 1), cells(19, 10, 1, 1)}},
      {"the rows of a round picture", {cells(5, 5, 2, 1), cells(4, 6, 4, 1), cells(5, 7, 2, 1)}, {cells(4, 5, 4, 3)}},
      {"two a cell apart", {cells(0, 0, 2, 2), cells(3, 0, 2, 2)}, {cells(0, 0, 5, 2)}},
      {"a spot a cell beside a big picture", {cells(0, 0, 8, 8), cells(9, 3, 1, 1)}, {cells(0, 0, 10, 8)}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    EXPECT_THAT(UnchangedCells::Clusters(test.Areas), testing::UnorderedElementsAreArray(test.Parts));
  }
  // Spots scattered over a wide screen.
  for (const int count : {8, 30, 100}) {
    SCOPED_TRACE(count);
    std::vector<RectInt> areas;
    uint32_t random = 7;
    for (int spot = 0; spot < count; ++spot) {
      random = random * 1664525 + 1013904223;
      const RectInt area = cells(static_cast<int>(random >> 8) % 30, static_cast<int>(random >> 20) % 17, 1, 1);
      if (std::ranges::find(areas, area) == areas.end()) areas.push_back(area);
    }
    const std::vector<RectInt> parts = UnchangedCells::Clusters(areas);
    EXPECT_LE(parts.size(), UnchangedCells::MostParts);
    for (size_t a = 0; a < parts.size(); ++a) {
      for (size_t b = a + 1; b < parts.size(); ++b)
        EXPECT_EQ(HiddenAreas::Area(HiddenAreas::Overlap(parts[a], parts[b])), 0);
    }
    for (const RectInt area : areas) {
      EXPECT_TRUE(std::ranges::any_of(parts, [&](RectInt part) { return HiddenAreas::Overlap(part, area) == area; }));
    }
  }
}
}  // namespace
}  // namespace Engine
