#include <gtest/gtest.h>

#include <cstdio>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "engine/render/background_decoding.h"
#include "engine/render/graphics_device.h"
#include "engine/render/shader.h"

namespace Engine {
namespace {

std::vector<uint8_t> GrayJpeg(int side, uint8_t level) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &buffer, &size);
  encoder.image_width = encoder.image_height = side;
  encoder.input_components = 1;
  encoder.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&encoder);
  jpeg_start_compress(&encoder, TRUE);
  std::vector<uint8_t> pixels(side, level);
  for (JSAMPROW row = pixels.data(); encoder.next_scanline < encoder.image_height;)
    jpeg_write_scanlines(&encoder, &row, 1);
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  const std::vector<uint8_t> file(buffer, buffer + size);
  std::free(buffer);
  return file;
}

TEST(Picture, KnowsItsSizeWhileItIsDecodedInTheBackground) {
  Bitmap original(300, 200);
  original.SetPixel(299, 0, {10, 20, 30, 40});
  const auto png = DecodeInBackground(original.EncodePng());
  const auto jpeg = DecodeInBackground(GrayJpeg(260, 128));
  EXPECT_EQ(png->Size(), Vector2(300, 200));
  EXPECT_EQ(jpeg->Size(), Vector2(260, 260));
  EXPECT_EQ(png->ReadPixels().Pixel(299, 0), (Color32{10, 20, 30, 40}));
  EXPECT_EQ(jpeg->ReadPixels().Pixel(259, 259), (Color32{128, 128, 128, 255}));
  EXPECT_THROW(DecodeInBackground(std::vector<uint8_t>{0xFF, 0xD8, 0xFF}), FormatError);
}

TEST(Picture, DecodesWholeFilesAndRefusesDamagedOnes) {
  Bitmap original(3, 2);
  original.SetPixel(2, 0, {10, 20, 30, 40});
  const auto png = original.EncodePng();
  const auto jpeg = GrayJpeg(64, 128);
  EXPECT_EQ(Bitmap::Decode(png).Pixel(2, 0), (Color32{10, 20, 30, 40}));
  EXPECT_EQ(Bitmap::Decode(jpeg).Pixel(63, 63), (Color32{128, 128, 128, 255}));

  for (const auto& file : {png, jpeg}) {
    for (size_t size = 0; size < file.size() - 20; ++size) {
      EXPECT_THROW(Bitmap::Decode(std::span(file).first(size)), FormatError) << size;
    }
  }
  EXPECT_THROW(Texture::FromSvg("<svg"), FormatError);
  EXPECT_THROW(Texture::FromSvg("<svg xmlns='http://www.w3.org/2000/svg'/>"), FormatError);
}

TEST(Picture, KeepsItsWayUpThroughUploadUpdateAndReadBack) {
  const auto texture = Texture::FromSvg(
      "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='1' fill='red'/></svg>");
  const auto target = New<RenderTexture>(4, 4);
  GraphicsDevice::Get().DrawFullTarget(*texture, target.Get(), nullptr);
  const uint8_t blue[] = {0, 0, 255, 255};
  texture->Update({3, 2, 1, 1}, blue, 4);
  GraphicsDevice::Get().DrawFullTarget(*texture, target.Get(), nullptr);

  const Bitmap& drawn = target->ReadPixels();
  EXPECT_EQ(drawn.Pixel(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(drawn.Pixel(3, 2), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(drawn.Pixel(0, 3).a, 0);
}

TEST(Material, ParsesAndClonesIndependently) {
  const auto blur = Material::Parse("UI/Blur; _Tint=#ff000080; _Color = 1, 0.5, 0, 1; _QUALITY_LOW; additive");
  const auto copy = blur->Clone();
  copy->SetColor("_Tint", Color::Blue);
  copy->DisableKeyword("_QUALITY_LOW");

  EXPECT_EQ(ToHtml(blur->GetColor("_Tint"), true), "FF000080");
  EXPECT_TRUE(blur->IsKeywordEnabled("_QUALITY_LOW"));
  EXPECT_EQ(copy->Color, (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(copy->Blend, BlendMode::Additive);
  EXPECT_EQ(New<Material>("UI/Grayscale")->GetFloat("_Amount"), 1);
  for (const char* wrong : {"UI/Nothing", "UI/Blur; _Tin=1", "UI/Blur; _Tint=1,x"}) {
    EXPECT_THROW(Material::Parse(wrong), FormatError) << wrong;
  }
}

TEST(Material, EveryShaderCompiles) {
  for (const Shader* shader : Shader::All()) EXPECT_NO_THROW(GraphicsDevice::Get().Validate(Material(shader->Name())));
  const Shader broken("Test/Broken", "vec4 Shade() { return nothing; }");
  EXPECT_THROW(GraphicsDevice::Get().Validate(Material(broken.Name())), InvalidOperationError);
}

}  // namespace
}  // namespace Engine
