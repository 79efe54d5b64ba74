#include "tests/engine/render/drawing_fixture.h"

// What the software rasteriser keeps from earlier frames instead of drawing it again; each test shows that every pixel
// comes out as if all had been drawn.
namespace Engine {
namespace {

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

}  // namespace
}  // namespace Engine
