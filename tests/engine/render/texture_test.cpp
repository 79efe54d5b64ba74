/*
 * Checks pictures on their whole way from file bytes to the card and back, then the parsing of
 * materials and the compiling of shaders. Test files are encoded in memory, and results are mostly
 * compared byte for byte with those of a texture made straight from a Bitmap, by way of Drawn. The
 * tests share the one GraphicsDevice, so state such as its count of rooms made carries over
 * between them. Frames and posted work move on when a test calls BeginFrame or
 * MainThread::RunPosted, so the order of those calls is part of what is tested.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "engine/async/main_thread.h"
#include "engine/render/background_decoding.h"
#include "engine/render/batcher.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace Engine {
namespace {

/// Colours that run with the place, and an alpha that runs through every value.
Bitmap Translucent(int width, int height, uint8_t blue) {
  Bitmap pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The casts keep the low eight bits, so values wrap at 256: at x = 256, y = 3 red is 0 and
      // alpha is 259 cut to 3. In row 0 alpha equals x, so a width of 256 or more is what brings
      // in every alpha.
      pixels.SetPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), blue, static_cast<uint8_t>(x ^ y)});
    }
  }
  return pixels;
}

// Encodes a square of one even gray. A JPEG has no alpha, so it decodes to opaque pixels, which
// gives the tests their opaque picture beside the translucent ones.
std::vector<uint8_t> GrayJpeg(int side, uint8_t level) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  // The error manager has to be in place before jpeg_create_compress, which already reports
  // through it. The standard one ends the process on a fatal error, so no result is checked below.
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates one itself. The pointer and the size are final only
  // after jpeg_finish_compress, so neither is read before that.
  jpeg_mem_dest(&encoder, &buffer, &size);
  encoder.image_width = encoder.image_height = side;
  encoder.input_components = 1;
  encoder.in_color_space = JCS_GRAYSCALE;
  // The defaults depend on in_color_space, so they are set after it and before compression starts.
  jpeg_set_defaults(&encoder);
  jpeg_start_compress(&encoder, TRUE);
  // One row of one byte per pixel serves for every line, since all lines are alike.
  std::vector<uint8_t> pixels(side, level);
  // The loop has no step of its own: jpeg_write_scanlines moves next_scanline on.
  for (JSAMPROW row = pixels.data(); encoder.next_scanline < encoder.image_height;)
    jpeg_write_scanlines(&encoder, &row, 1);
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  // Destroying the encoder leaves the output buffer to the caller, so the bytes are copied out
  // before it is freed.
  const std::vector<uint8_t> file(buffer, buffer + size);
  std::free(buffer);
  return file;
}

TEST(Picture, KnowsItsSizeWhileItIsDecodedInTheBackground) {
  Bitmap original(300, 200);
  original.SetPixel(299, 0, {10, 20, 30, 40});
  const auto png = DecodeInBackground(original.EncodePng());
  const auto packed = DecodeInBackground(original.EncodePacked());
  const auto jpeg = DecodeInBackground(GrayJpeg(260, 128));
  // The sizes are asked for before any pixels, and nothing here runs posted work, so ReadPixels
  // has to come by the decoded pixels without help from the main loop.
  EXPECT_EQ(png->Size(), Vector2(300, 200));
  EXPECT_EQ(packed->Size(), Vector2(300, 200));
  EXPECT_EQ(jpeg->Size(), Vector2(260, 260));
  EXPECT_EQ(png->ReadPixels().Pixel(299, 0), (Color32{10, 20, 30, 40}));
  EXPECT_EQ(packed->ReadPixels().Pixel(299, 0), (Color32{10, 20, 30, 40}));
  EXPECT_EQ(jpeg->ReadPixels().Pixel(259, 259), (Color32{128, 128, 128, 255}));
  // The bytes end before any size is stated, so the call itself has to throw rather than hand back
  // a texture that fails later.
  EXPECT_THROW(DecodeInBackground(std::vector<uint8_t>{0xFF, 0xD8, 0xFF}), FormatError);
}

TEST(Picture, OneDecodedInTheBackgroundForTheCardGoesThereAsSoonAsItArrives) {
  GraphicsDevice& device = GraphicsDevice::Get();
  const auto uploaded = DecodeInBackground(GrayJpeg(260, 128), /*isUploadedOnArrival=*/true);
  const auto waiting = DecodeInBackground(GrayJpeg(260, 128));
  // Waits for at most 5000 rounds of a millisecond or more, and stops as soon as the card has the
  // picture. Each round runs posted work before it begins a frame, so an arrival can be taken up
  // in the same round.
  for (int tries = 0; tries < 5000 && !uploaded->IsKnownOpaque(); ++tries) {
    MainThread::RunPosted();
    device.BeginFrame(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Only the card knows that every pixel is opaque, once it has them.
  EXPECT_TRUE(uploaded->IsKnownOpaque());
  // The same file without the flag stays off the card, though the same frames have gone by.
  EXPECT_FALSE(waiting->IsKnownOpaque());
  EXPECT_EQ(uploaded->ReadPixels().Pixel(259, 259), (Color32{128, 128, 128, 255}));

  // One that is let go before it arrives is not looked for.
  DecodeInBackground(GrayJpeg(260, 64), true);
  MainThread::RunPosted();
}

TEST(Picture, DecodesWholeFilesAndRefusesDamagedOnes) {
  Bitmap original(3, 2);
  original.SetPixel(2, 0, {10, 20, 30, 40});
  const auto png = original.EncodePng();
  const auto packed = original.EncodePacked();
  const auto jpeg = GrayJpeg(64, 128);
  EXPECT_EQ(Bitmap::Decode(png).Pixel(2, 0), (Color32{10, 20, 30, 40}));
  EXPECT_EQ(Bitmap::Decode(packed).Pixel(2, 0), (Color32{10, 20, 30, 40}));
  EXPECT_EQ(Bitmap::Decode(jpeg).Pixel(63, 63), (Color32{128, 128, 128, 255}));

  for (const auto& file : {png, jpeg}) {
    // Size 0 covers the empty file. The last 20 bytes are left out, as a file's end may hold no
    // pixels: a PNG closes with a 12-byte chunk and a JPEG with a two-byte marker. The subtraction
    // is unsigned, so each file must be longer than 20 bytes.
    for (size_t size = 0; size < file.size() - 20; ++size) {
      EXPECT_THROW(Bitmap::Decode(std::span(file).first(size)), FormatError) << size;
    }
  }
  for (size_t size = 0; size < packed.size(); ++size) {
    EXPECT_THROW(Bitmap::Decode(std::span(packed).first(size)), FormatError) << size;
  }
  // A header that states more pixels than the file holds.
  auto taller = packed;
  taller[8] = 3;
  EXPECT_THROW(Bitmap::Decode(taller), FormatError);
  EXPECT_THROW(Bitmap(2, 2, PixelFormat::Alpha).EncodePacked(), InvalidOperationError);
  EXPECT_THROW(Texture::FromSvg("<svg"), FormatError);
  // Well-formed markup without a size or content is refused as broken markup is, by FromSvg itself
  // and not at the first read.
  EXPECT_THROW(Texture::FromSvg("<svg xmlns='http://www.w3.org/2000/svg'/>"), FormatError);
}

TEST(Picture, ADrawingHasItsPixelsWhenReadAtOnceLaterOrNever) {
  const std::string drawing =
      "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='4' fill='lime'/></svg>";
  // The rectangle covers the upper half, and rows count from the top: row 3 is the last green one
  // and row 4 the first clear one.
  const auto expectDrawn = [](const Ref<Texture>& texture) {
    const Bitmap& pixels = texture->ReadPixels();
    EXPECT_EQ(pixels.Pixel(7, 3), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(pixels.Pixel(0, 4).a, 0);
  };
  Array<Ref<Texture>> later;
  // Each round makes one drawing that is read at once, one kept until after the pause, and one
  // dropped unread. The repeats vary the timing between them.
  for (int round = 0; round < 20; ++round) {
    expectDrawn(Texture::FromSvg(drawing));
    later.Add(Texture::FromSvg(drawing, 2));
    static_cast<void>(Texture::FromSvg(drawing));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  for (const auto& texture : later) {
    // At scale 2 the 8 by 8 drawing is 16 wide and its green half covers rows 0 to 7, so (15, 7)
    // is the last green pixel.
    EXPECT_EQ(texture->ReadPixels().Width(), 16);
    EXPECT_EQ(texture->ReadPixels().Pixel(15, 7), (Color32{0, 255, 0, 255}));
  }
}

TEST(Picture, KeepsItsWayUpThroughUploadUpdateAndReadBack) {
  const auto texture = Texture::FromSvg(
      "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='1' fill='red'/></svg>");
  const auto target = New<RenderTexture>(4, 4);
  GraphicsDevice::Get().DrawFullTarget(*texture, target.Get(), nullptr);
  const uint8_t blue[] = {0, 0, 255, 255};
  // The texture has been drawn once by now, so the change must reach a copy that the card already
  // holds. The pixel at (3, 2) would land in row 1 if the picture were flipped.
  texture->Update({3, 2, 1, 1}, blue, 4);
  GraphicsDevice::Get().DrawFullTarget(*texture, target.Get(), nullptr);

  const Bitmap& drawn = target->ReadPixels();
  EXPECT_EQ(drawn.Pixel(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(drawn.Pixel(3, 2), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(drawn.Pixel(0, 3).a, 0);
}

TEST(Picture, PremultiplyingRoundsEveryColourAndAlphaLikeMultiplyingBytes) {
  std::vector<uint8_t> pixels;
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int channel = 0; channel < 256; ++channel) {
      // Red runs through every value for each alpha, green runs backwards, and blue takes the same
      // values in another order, so the channels differ within a pixel and a mix-up between them
      // shows.
      pixels.insert(pixels.end(), {static_cast<uint8_t>(channel), static_cast<uint8_t>(255 - channel),
                                   static_cast<uint8_t>(channel ^ alpha), static_cast<uint8_t>(alpha)});
    }
  }
  std::vector<uint8_t> multiplied(pixels.size());
  Premultiply(pixels.data(), multiplied.data(), pixels.size());
  for (size_t at = 0; at < pixels.size(); ++at) {
    // Setting the two low bits leads from any byte to its pixel's alpha: 4, 5, 6 and 7 all give 7.
    // The alpha byte itself must come through unmultiplied.
    const uint8_t alpha = pixels[at | 3];
    ASSERT_EQ(multiplied[at], at % 4 == 3 ? alpha : MultiplyBytes(pixels[at], alpha)) << at;
  }
}

/// The pixels of a picture drawn over a target of its own size: whole, and shrunk to a quarter in the lower left
/// corner, where its smaller copies are used.
std::vector<uint8_t> Drawn(Texture& texture) {
  const auto target = New<RenderTexture>(texture.Width(), texture.Height());
  GraphicsDevice::Get().DrawFullTarget(texture, target.Get(), nullptr);
  Mesh quad;
  quad.Begin(Shading::Picture, &texture);
  // With the identity matrix the target spans -1 to 1, so a side of 0.5 is a quarter of the
  // target's side. The quad blends over the whole picture drawn before it.
  quad.AddQuad({-1, -1, 0.5f, 0.5f});
  Batcher batcher;
  batcher.Begin(Matrix4::Identity, {texture.Width(), texture.Height()});
  batcher.Add(quad, quad.Bounds(), {});
  GraphicsDevice::Get().Draw(batcher, batcher.Batches(), target.Get());
  const Bitmap& pixels = target->ReadPixels();
  // Row(Height()) is one past the last row and serves as the end. The bytes are copied because the
  // target goes when this returns. Drawing also puts the texture on the card, which is why some
  // tests call this and ignore the result.
  return {pixels.Row(0), pixels.Row(pixels.Height())};
}

TEST(Picture, PreparedOnAWorkerDrawsAndReadsBackLikeOneUploadedAsItIs) {
  // Odd sides leave a row and a column out of each smaller copy; the alpha runs through every value.
  const Bitmap translucent = Translucent(257, 163, 200);
  const std::vector<uint8_t> files[] = {translucent.EncodePng(), translucent.EncodePacked(), GrayJpeg(300, 77)};
  for (const auto& file : files) {
    const Bitmap decoded = Bitmap::Decode(file);
    // Built from a copy, since decoded is still needed below to compare the pixels read back.
    const auto expected = Drawn(*New<Texture>(Bitmap(decoded)));
    for (const auto& texture : {DecodeInBackground(file), New<Texture>(PreparedPicture::Decode(file))}) {
      EXPECT_EQ(Drawn(*texture), expected);
      // Asked after the drawing, because a texture is not known to be opaque until the card has
      // it.
      EXPECT_EQ(texture->IsKnownOpaque(), decoded.IsOpaque());
      const Bitmap& read = texture->ReadPixels();
      EXPECT_TRUE(std::equal(read.Row(0), read.Row(read.Height()), decoded.Row(0)));
    }

    // A change is not covered up by what was prepared before it, nor loses the rest, before or after the card has it.
    const uint8_t blue[] = {0, 0, 255, 255};
    for (const bool isDrawnFirst : {false, true}) {
      for (const auto& texture : {DecodeInBackground(file), New<Texture>(PreparedPicture::Decode(file))}) {
        if (isDrawnFirst) Drawn(*texture);
        texture->Update({5, 7, 1, 1}, blue, 4);
        const auto target = New<RenderTexture>(texture->Width(), texture->Height());
        GraphicsDevice::Get().DrawFullTarget(*texture, target.Get(), nullptr);
        EXPECT_EQ(target->ReadPixels().Pixel(5, 7), (Color32{0, 0, 255, 255})) << isDrawnFirst;
        // The neighbour of the changed pixel shows that the update kept the rest of the picture.
        EXPECT_EQ(texture->ReadPixels().Pixel(6, 7), decoded.Pixel(6, 7)) << isDrawnFirst;
      }
    }
  }
}

TEST(Picture, APreloadedPictureReachesTheCardOverSeveralFramesAndWholeWheneverItIsShown) {
  GraphicsDevice& device = GraphicsDevice::Get();
  // Large enough to take several frames: one opaque, one translucent whose colours are multiplied on the way.
  const Bitmap translucent = Translucent(1500, 1100, 90);
  const std::vector<uint8_t> files[] = {GrayJpeg(1500, 77), translucent.EncodePacked()};
  for (const auto& file : files) {
    const auto expected = Drawn(*New<Texture>(Bitmap::Decode(file)));
    // Sent by the frames alone; shown after one frame's share; shown after a change in the middle of it.
    for (const int framesBeforeShown : {1000, 1, -1}) {
      const auto texture = New<Texture>(PreparedPicture::Decode(file));
      GraphicsDevice::Preload(*texture);
      device.BeginFrame(0);
      // This tells something only for the opaque file, as the translucent one is never known to be
      // opaque.
      EXPECT_FALSE(texture->IsKnownOpaque()) << "a whole picture in one frame";
      // With 1000 the opaque file stops early and the translucent one uses up all its frames. With
      // 1 the loop does not run, so Drawn has to bring up the rest of the picture itself.
      for (int frame = 1; frame < framesBeforeShown && !texture->IsKnownOpaque(); ++frame) device.BeginFrame(0);
      if (framesBeforeShown == 1000) EXPECT_EQ(texture->IsKnownOpaque(), Bitmap::Decode(file).IsOpaque());
      if (framesBeforeShown > 0) {
        EXPECT_EQ(Drawn(*texture), expected) << framesBeforeShown;
        continue;
      }
      const uint8_t blue[] = {0, 0, 255, 255};
      // The change comes after one frame's share, and another frame follows before the drawing.
      // The result must match a bitmap changed in the same way before it became a texture.
      texture->Update({5, 7, 1, 1}, blue, 4);
      Bitmap changed = Bitmap::Decode(file);
      changed.Write({5, 7, 1, 1}, blue, 4);
      device.BeginFrame(0);
      EXPECT_EQ(Drawn(*texture), Drawn(*New<Texture>(std::move(changed))));
    }
  }
  // One that everybody else lets go of on its way is dropped.
  GraphicsDevice::Preload(*New<Texture>(PreparedPicture::Decode(files[0])));
  device.BeginFrame(0);
  device.BeginFrame(0);
}

TEST(Picture, OnceTheCardHasAPreparedPictureItKeepsOnlyItsFile) {
  GraphicsDevice& device = GraphicsDevice::Get();
  const Bitmap translucent = Translucent(600, 400, 90);
  for (const auto& file : {GrayJpeg(700, 77), translucent.EncodePacked()}) {
    // Shown at once, and sent over several frames.
    for (const bool isPreloaded : {false, true}) {
      const auto texture = New<Texture>(PreparedPicture::Decode(file));
      // Before it is sent, the texture holds decoded pixels as well as its file. This makes sure
      // there is something to let go of, or the check after sending would prove nothing.
      ASSERT_GT(texture->BytesHeld(), file.size() * 4);
      if (isPreloaded) {
        GraphicsDevice::Preload(*texture);
        for (int frame = 0; frame < 100 && !texture->SentContent(); ++frame) device.BeginFrame(0);
        // Stops the test here if 100 frames were not enough, since the size held means nothing
        // until the whole picture is sent.
        ASSERT_TRUE(texture->SentContent());
      } else {
        Drawn(*texture);
      }
      EXPECT_EQ(texture->BytesHeld(), file.size()) << isPreloaded;
    }
  }
}

TEST(Picture, RoomThatATextureGaveUpServesTheNextOfItsSizeAndKindAndShowsNothingThatItHeld) {
  GraphicsDevice& device = GraphicsDevice::Get();
  const auto filled = [](Color32 colour, PixelFormat format = PixelFormat::Rgba) {
    Bitmap pixels(96, 64, format);
    for (int y = 0; y < pixels.Height(); ++y) {
      for (int x = 0; x < pixels.Width(); ++x) pixels.SetPixel(x, y, colour);
    }
    return New<Texture>(std::move(pixels));
  };
  const Color32 blue{0, 0, 255, 255};
  const auto expected = Drawn(*filled(blue));
  {
    // Drawn whole and shrunk, so that every smaller copy holds red too, and drawn into a target.
    const auto red = filled({255, 0, 0, 255});
    Drawn(*red);
    device.DrawFullTarget(*red, New<RenderTexture>(96, 64).Get(), nullptr);
  }
  device.BeginFrame(0);
  // The count is compared by difference, as earlier pictures have already added to it. It is read
  // after the red texture and its targets are gone and a new frame has begun, so their room is
  // free to be taken.
  const int made = GraphicsDevice::RoomsMade();
  EXPECT_EQ(Drawn(*filled(blue)), expected);
  const auto target = New<RenderTexture>(96, 64);
  const Bitmap& fresh = target->ReadPixels();
  // The target may stand in room that held red or blue, so every byte must be zero although
  // nothing has been drawn into it.
  EXPECT_TRUE(std::all_of(fresh.Row(0), fresh.Row(fresh.Height()), [](uint8_t byte) { return byte == 0; }));
  EXPECT_EQ(GraphicsDevice::RoomsMade(), made);

  // One more picture's room is left, which neither another size nor another kind takes over.
  device.SendWhole(*New<Texture>(Bitmap(95, 64)));
  device.SendWhole(*filled({0, 0, 0, 200}, PixelFormat::Alpha));
  EXPECT_EQ(GraphicsDevice::RoomsMade(), made + 2);
  // A picture of 96 by 64 in Rgba fits the room left over, so the count stays at made + 2.
  device.SendWhole(*filled(blue));
  EXPECT_EQ(GraphicsDevice::RoomsMade(), made + 2);
}

TEST(Picture, UpdatesReachTheCardWhereverTheyLieOnIt) {
  for (const PixelFormat format : {PixelFormat::Rgba, PixelFormat::Alpha}) {
    // Half transparent, so that colours are premultiplied on their way; an odd width, so rows do not line up.
    Bitmap pixels(7, 5, format);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 7; ++x) pixels.SetPixel(x, y, {200, 100, 50, 128});
    }
    const auto whole = [](Texture& texture) {
      const auto target = New<RenderTexture>(texture.Width(), texture.Height());
      GraphicsDevice::Get().DrawFullTarget(texture, target.Get(), nullptr);
      const Bitmap& drawn = target->ReadPixels();
      return std::vector<uint8_t>(drawn.Row(0), drawn.Row(drawn.Height()));
    };
    const auto texture = New<Texture>(Bitmap(pixels));
    // Puts the texture on the card first, so that the updates below change a copy already there.
    whole(*texture);
    // Two areas far apart, with pixels between them that stay as they were.
    for (const RectInt area : {RectInt{1, 0, 2, 1}, RectInt{5, 3, 2, 2}}) {
      // Tightly packed rows: for the 2 by 2 area that is 16 bytes in Rgba and 4 in Alpha. The same
      // bytes go into pixels, which then gives the expected picture.
      std::vector<uint8_t> bytes(static_cast<size_t>(area.width) * area.height * pixels.BytesPerPixel(), 255);
      texture->Update(area, bytes.data(), area.width * pixels.BytesPerPixel());
      pixels.Write(area, bytes.data(), area.width * pixels.BytesPerPixel());
    }
    EXPECT_EQ(whole(*texture), whole(*New<Texture>(std::move(pixels)))) << static_cast<int>(format);
  }
}

TEST(Picture, RoomMadeAsideOnAnotherThreadServesAPictureOrTargetLikeRoomMadeAtOnce) {
  // Large enough to be made aside; an odd width, so that rows do not line up.
  constexpr int Width = 641, Height = 512;
  const auto patterned = [] {
    Bitmap pixels(Width, Height);
    for (int y = 0; y < Height; ++y) {
      for (int x = 0; x < Width; ++x)
        pixels.SetPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 40, 255});
    }
    return pixels;
  };
  const auto expected = Drawn(*New<Texture>(patterned()));
  const auto whole = New<Texture>(patterned());
  // Asks for the room ahead of the first drawing; what Drawn gives below must equal the picture
  // that was never reserved.
  GraphicsDevice::Reserve(*whole);
  // A target starts transparent, and one that dies before its first drawing lets its room go.
  New<RenderTexture>(Width, Height);
  const auto target = New<RenderTexture>(Width, Height);

  EXPECT_EQ(Drawn(*whole), expected);
  const Bitmap& fresh = target->ReadPixels();
  EXPECT_TRUE(std::all_of(fresh.Row(0), fresh.Row(fresh.Height()), [](uint8_t byte) { return byte == 0; }));
  GraphicsDevice::Get().DrawFullTarget(*whole, target.Get(), nullptr);
  EXPECT_EQ(target->ReadPixels().Pixel(9, 7), (Color32{9, 7, 40, 255}));
}

TEST(Picture, ANewTargetMetWhileDrawingIntoAnotherStartsTransparentAndLeavesThatDrawingAlone) {
  const Shader plus("Test/Plus", R"(
    uniform sampler2D _Extra;
    vec4 Shade() { return MainTexture(vUv) + texture(_Extra, vUv); }
  )");
  Bitmap red(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) red.SetPixel(x, y, {255, 0, 0, 255});
  }
  const auto picture = New<Texture>(std::move(red));
  const auto target = New<RenderTexture>(4, 4);
  // Clearing settles target beforehand, so fresh is the only target that the drawing below meets
  // for the first time.
  GraphicsDevice::Get().Clear(target.Get(), Color::Clear);
  const auto fresh = New<RenderTexture>(4, 4);
  Material material(plus.Name());
  // Nothing has drawn into or cleared fresh. The shader adds its texels to the red ones, so
  // anything left in its room would show in the sum, and a clear that hit target instead would
  // lose the red.
  material.SetTexture("_Extra", fresh);
  GraphicsDevice::Get().DrawFullTarget(*picture, target.Get(), &material);

  EXPECT_EQ(target->ReadPixels().Pixel(2, 2), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(fresh->ReadPixels().Pixel(2, 2), (Color32{0, 0, 0, 0}));
}

TEST(Material, ParsesAndClonesIndependently) {
  // The shader's name comes first, then parts split by semicolons: values with an equals sign, a
  // bare keyword and a bare blend mode. _Color ends up in the Color field, as the copy shows
  // below.
  const auto blur = Material::Parse("UI/Blur; _Tint=#ff000080; _Color = 1, 0.5, 0, 1; _QUALITY_LOW; additive");
  const auto copy = blur->Clone();
  copy->SetColor("_Tint", Color::Blue);
  copy->DisableKeyword("_QUALITY_LOW");

  EXPECT_EQ(ToHtml(blur->GetColor("_Tint"), true), "FF000080");
  EXPECT_TRUE(blur->IsKeywordEnabled("_QUALITY_LOW"));
  EXPECT_EQ(copy->Color, (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(copy->Blend, BlendMode::Additive);
  // Nothing sets _Amount here, so the 1 is the shader's own default.
  EXPECT_EQ(New<Material>("UI/Grayscale")->GetFloat("_Amount"), 1);
  // An unknown shader, a misspelt property and a value that is no number must each be refused
  // while parsing.
  for (const char* wrong : {"UI/Nothing", "UI/Blur; _Tin=1", "UI/Blur; _Tint=1,x"}) {
    EXPECT_THROW(Material::Parse(wrong), FormatError) << wrong;
  }
}

TEST(Material, EveryShaderCompiles) {
  for (const Shader* shader : Shader::All()) EXPECT_NO_THROW(GraphicsDevice::Get().Validate(Material(shader->Name())));
  // Material finds a shader by its name, so this one is made only after the loop above, which
  // expects every listed shader to compile.
  const Shader broken("Test/Broken", "vec4 Shade() { return nothing; }");
  EXPECT_THROW(GraphicsDevice::Get().Validate(Material(broken.Name())), InvalidOperationError);
}

}  // namespace
}  // namespace Engine
