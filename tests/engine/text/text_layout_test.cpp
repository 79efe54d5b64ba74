/*
 * Checks how marked-up text becomes placed characters, and the font and distance field code beside
 * it. The parsing tests stop at RichText and look at its characters, while the layout tests go
 * through Lay, which parses a string and builds it for a box, often reading the result back
 * through Shown. Expected numbers follow from Plain, with y falling below zero towards the bottom
 * of the box.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/distance_field.h"
#include "engine/text/font.h"
#include "engine/text/rich_text_colors.h"

namespace Engine {
namespace {

constexpr float Unbounded = TextLayout::Unbounded;

/// Japanese characters are square, so at this size a box of 50 holds five to a line, and a line is 15 high.
constexpr TextStyle Plain{.Size = 10, .Alignment = TextAlignment::TopLeft, .LineHeight = 1.5f};

TextLayout Lay(std::string_view text, Vector2 box, TextStyle style = Plain) {
  return TextLayout::Build(RichText::Parse(text, style.Size), style, box);
}

/// The text as shown, with a bar between lines.
std::string Shown(const TextLayout& layout) {
  // Lines hold just a range into layout.Characters. Newlines are skipped, so an empty line shows
  // as two bars together.
  RichText shown;
  for (const TextLine& line : layout.Lines) {
    if (&line != &layout.Lines.front()) shown.Characters.push_back({U'|'});
    for (const PlacedCharacter& character :
         std::span(layout.Characters).subspan(line.FirstCharacter, line.CharacterCount)) {
      if (character.Code != U'\n') shown.Characters.push_back(character);
    }
  }
  return shown.PlainText();
}

TEST(RichText, MalformedAndFencedTagsStayAsText) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<color=red>赤</color></color></size>", "赤"},
      {"a<b", "a<b"},
      {"1<2<b>3", "1<23"},
      {"<color=#12>x<size=big><size=nan><foo><>", "<color=#12>x<size=big><size=nan><foo><>"},
      {"<noparse><b></noparse><b>x", "<b>x"},
      {"\xE3\x81z", "�z"},
  };
  for (const auto& [source, shown] : cases) EXPECT_EQ(RichText::Parse(source, 10).PlainText(), shown);

  // This text closes a noparse tag itself, so merely wrapping it in one would let the size tag
  // through.
  const std::string hostile = "</noparse><size=999><noparse>";
  EXPECT_EQ(RichText::Parse(RichText::Escape(hostile), 10).PlainText(), hostile);
  EXPECT_EQ(RichText::Literal(hostile, 10).PlainText(), hostile);
}

TEST(RichText, TagsNestAndMayStayOpen) {
  // A signed size adds to the size around it, 20 - 4 = 16, while a percentage is of the base: 50%
  // of 20 is 10, not 8 from the 16 around it. A closing tag ends its own kind alone, so the colour
  // opened before c outlasts the closing size tag and still tints e.
  const auto text = RichText::Parse(
      "a<size=-4>b<size=50%><color=#f00>c</size>d</size><link=\"x=1\"><size=30>e</link></color><b>f", 20);
  std::vector<float> sizes;
  for (const RichCharacter& character : text.Characters) sizes.push_back(character.Size);
  EXPECT_EQ(sizes, (std::vector<float>{20, 16, 10, 16, 30, 30}));
  EXPECT_EQ(text.Characters[4].Tint, Color::Red);
  EXPECT_EQ(text.Links.at(text.Characters[4].Link), "x=1");
  EXPECT_TRUE(!text.Characters[5].Tint && text.Characters[5].Link < 0 && text.Characters[5].IsBold);
}

constexpr Color Shade = Color::FromRgb(0xFF4B6E);

TEST(RichText, ColourWordsTakeTheResolversShadesAndOthersTheirOwn) {
  const auto former = SetColorNameResolver([](std::string_view name) -> std::optional<Color> {
    return name == "red" ? std::optional(Shade) : std::nullopt;
  });
  const auto text = RichText::Parse("<color=RED>a</color><color=blue>b<color=#f00>c<color=\"red\">d", 20);
  // Put back before the first ASSERT, which leaves the test when it fails and would otherwise
  // leave this resolver to later tests.
  SetColorNameResolver(former);
  ASSERT_EQ(text.PlainText(), "abcd");
  EXPECT_EQ(text.Characters[0].Tint, Shade);
  EXPECT_EQ(text.Characters[1].Tint, Color::Blue);
  EXPECT_EQ(text.Characters[2].Tint, Color::Red);
  EXPECT_EQ(text.Characters[3].Tint, Shade);
}

TEST(TextLayout, BreaksLinesByJapaneseRules) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"あいうえおかき", "あいうえお|かき"}, {"あいうえお。か", "あいうえ|お。か"},
      {"あいうえ「お」", "あいうえ|「お」"}, {"あいうメニュー", "あいうメ|ニュー"},
      {"あいう LIVE", "あいう |LIVE"},       {"あ\n\nい\n", "あ||い|"},
      {"ーーーーーーー", "ーーーーー|ーー"}, {"", ""},
      // A space just before the break takes it; one early in the line does not.
      {"あいう えおか", "あいう |えおか"},   {"あ いうえおかき", "あ いうえ|おかき"},
      // A paragraph's last line takes a letter from the line before rather than hold one alone.
      {"あいうえおかきくけこす", "あいうえお|かきくけ|こす"}, {"あいうえおかきくけこす。\nた", "あいうえお|かきくけ|こす。|た"},
  };
  // A full stop may not start a line, nor an opening bracket end one, so the break moves back and
  // takes a neighbour along. A run of long vowel marks offers no permitted break and is cut at
  // five regardless.
  for (const auto& [text, lines] : cases) EXPECT_EQ(Shown(Lay(text, {50, Unbounded})), lines);
}

TEST(TextLayout, FitsItsOwnPreferredSize) {
  const std::string_view text = "AVATAR <size=17>ライブ</size> 12,345pt\n二行目";
  const TextLayout fitted = Lay(text, Lay(text, {Unbounded, Unbounded}).Size);
  EXPECT_EQ(fitted.Lines.size(), 2u);
  EXPECT_FALSE(fitted.IsOverflowing);
  EXPECT_FLOAT_EQ(fitted.Size.y, 17 * 1.5f + 15);
}

TEST(TextLayout, ShrinksThenCuts) {
  TextStyle style = Plain;
  style.Overflow = TextOverflow::Ellipsis;
  EXPECT_EQ(Shown(Lay("あいうえおかきくけこさ", {50, 30}, style)), "あいうえお|かきくけ…");
  EXPECT_EQ(Shown(Lay("あ\nい", {50, 15}, style)), "あ…");

  style.Wraps = false;
  style.MinSize = 5;
  const TextLayout shrunk = Lay("あいうえおかきく", {50, 15}, style);
  // Eight characters need 80 where 50 is free, so the scale is 50 / 80 = 0.625, a size of 6.25 and
  // still above MinSize.
  EXPECT_NEAR(shrunk.Scale, 0.625f, 0.01f);
  EXPECT_FALSE(shrunk.IsOverflowing);

  // At the smallest size of 5, twelve characters still need 60, so nine stay and the ellipsis
  // takes the tenth place.
  const TextLayout cut = Lay("あいうえおかきくけこさし", {50, 15}, style);
  EXPECT_EQ(Shown(cut), "あいうえおかきくけ…");
  EXPECT_TRUE(cut.IsOverflowing && cut.IsTruncated);
}

TEST(TextLayout, PlacesIndentsSpacingAndCarets) {
  const TextLayout indented = Lay("あ<indent=40%>いうえおか</indent>", {50, Unbounded});
  EXPECT_FLOAT_EQ(indented.Characters[1].Origin.x, 20);
  EXPECT_FLOAT_EQ(indented.Characters[4].Origin.x, 20);
  EXPECT_FLOAT_EQ(Lay("<cspace=-0.3em>あ・い</cspace>う", {100, 15}).Size.x, 34);

  TextStyle style = Plain;
  style.Alignment = TextAlignment::BottomRight;
  const TextLayout layout = Lay("あい\nう", {100, 100}, style);
  // The second line ends at the bottom, spanning -85 to -100, and the caret's y is its upper edge.
  EXPECT_EQ(layout.CaretAt(3), (Rect{90, -85, 0, 15}));
  EXPECT_EQ(layout.CharacterAt({95, -90}), 3);
  // Source offsets count UTF-8 bytes: past two characters of three bytes each lies 6. A point
  // below the text gives its end, 10.
  EXPECT_EQ(layout.SourceOffsetAt({99, -80}, 10), 6);
  EXPECT_EQ(layout.SourceOffsetAt({99, -200}, 10), 10);
}

TEST(Font, KnowsWhatItCanDraw) {
  EXPECT_TRUE(Font::HasCharacters("テソラ\n髙﨑 ★♪⇒한💎"));
  EXPECT_FALSE(Font::HasCharacters("あ\U0010FFFD"));
  EXPECT_NE(Font::FindIcon("arrow_back"), nullptr);
  EXPECT_EQ(Font::FindIcon("arrow_bac"), nullptr);
}

TEST(DistanceField, MeasuresFromTheEdgeInsidePixels) {
  // A block whose last column is a quarter covered: its right edge lies at x = 9.25.
  GlyphBitmap block{0, 0, 10, 20, std::vector<uint8_t>(200, 255)};
  for (int row = 0; row < 20; ++row) block.Coverage[row * 10 + 9] = 64;
  const GlyphBitmap field = ToDistanceField(block, 8);
  // The field has 8 extra columns on the left, and its row 18 is the block's row 10, far from top
  // and bottom. A value of 127.5 marks the edge, with 0 and 255 lying 8 pixels out and in.
  const auto distanceAt = [&](int x) { return (field.Coverage[18 * field.Width + 8 + x] - 127.5f) / 127.5f * 8; };
  // Distances count from pixel centres: 9.25 - 7.5 = 1.75 inside, and 9.25 - 13.5 = -4.25 outside.
  EXPECT_NEAR(distanceAt(7), 1.75f, 0.1f);
  EXPECT_NEAR(distanceAt(13), -4.25f, 0.1f);
  EXPECT_NEAR(distanceAt(-3), -2.5f, 0.1f);
}

}  // namespace
}  // namespace Engine
