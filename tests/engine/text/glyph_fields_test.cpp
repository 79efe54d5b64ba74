/*
 * Checks that glyph fields ordered in advance equal those made directly. Order queues the work,
 * Take hands out a result, and Make computes the reference on the calling thread.
 */
#include "engine/text/glyph_fields.h"

#include <gtest/gtest.h>

#include "engine/text/font.h"

namespace Engine {
namespace {

// Compares placement and size as well as every coverage value, so the fields must match exactly.
bool operator==(const GlyphBitmap& a, const GlyphBitmap& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height && a.Coverage == b.Coverage;
}

TEST(GlyphFields, WorkersMakeTheSameFieldsAsTheMainThreadInWhateverOrderTheyAreTaken) {
  std::vector<std::pair<const Glyph*, int>> wanted;
  for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
    for (const char32_t code : std::u32string(U"あいうえおカキクケコ漢字ABCxyz0123 !♪")) {
      for (const int pixelsPerEm : {48, 120}) wanted.emplace_back(&Font::GlyphOf(code, weight), pixelsPerEm);
    }
  }
  for (const auto& [glyph, pixelsPerEm] : wanted) GlyphFields::Order(*glyph, pixelsPerEm);
  // Ordered twice, the field is still made and handed out once.
  GlyphFields::Order(*wanted.front().first, wanted.front().second);

  // Takes in reverse, so the field ordered last is wanted first and Take cannot rely on the order
  // of the queue.
  for (auto at = wanted.rbegin(); at != wanted.rend(); ++at) {
    const auto& [glyph, pixelsPerEm] = *at;
    const GlyphBitmap taken = GlyphFields::Take(*glyph, pixelsPerEm);
    EXPECT_TRUE(taken == GlyphFields::Make(*glyph, pixelsPerEm))
        << static_cast<int>(glyph->Index) << " at " << pixelsPerEm;
    // Only the space has no coverage. Comparing addresses works because GlyphOf returns the same
    // glyph for the same code and weight.
    EXPECT_EQ(taken.Coverage.empty(),
              glyph == &Font::GlyphOf(U' ', FontWeight::Regular) || glyph == &Font::GlyphOf(U' ', FontWeight::Bold));
  }
  // What was not ordered is made on the spot.
  const Glyph& unordered = Font::GlyphOf(U'ゆ', FontWeight::Medium);
  EXPECT_TRUE(GlyphFields::Take(unordered, 48) == GlyphFields::Make(unordered, 48));
}

}  // namespace
}  // namespace Engine
