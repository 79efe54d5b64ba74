#include "engine/text/page_markup.h"

#include <gtest/gtest.h>

#include "engine/text/rich_text.h"

namespace Engine {
namespace {

using Kind = PageMarkup::BlockKind;

/// What a player reads of each block, with its kind.
std::vector<std::string> Read(std::string_view page) {
  std::vector<std::string> read;
  for (const PageMarkup::Block& block : PageMarkup::Parse(page, "#27E0F5").Blocks) {
    const char* kind = block.Kind == Kind::Heading ? "h " : block.Kind == Kind::Item ? "li " : "p ";
    read.push_back(kind + RichText::Parse(block.Text, 32).PlainText());
  }
  return read;
}

TEST(PageMarkupTest, KeepsThePagesWordsBlockByBlockAndLeavesTheRestOut) {
  const struct {
    const char* Page;
    std::vector<std::string> Read;
  } cases[] = {
      {"<html><head><title>T</title><style>p{color:red}</style></head><body><h1>見出し</h1><p>本文</p></body>",
       {"h 見出し", "p 本文"}},
      {"<ul><li>一</li><li>二</li></ul>", {"li 一", "li 二"}},
      {"<p>  あ\n   い  </p>", {"p あ い"}},
      {"<p>a<br>b</p>", {"p a\nb"}},
      // Entities, and a bracket that never closes, read as written.
      {"<p>&lt;b&gt; &amp; &#12354;&#x3044; &bogus; 1 < 2</p>", {"p <b> & あい &bogus; 1 < 2"}},
      // The page's words are never taken for the text's own tags.
      {"<p>&lt;color=red&gt;赤&lt;/color&gt;<noparse></p>", {"p <color=red>赤</color>"}},
      // Tags left open end with their block; unknown ones are skipped; scripts and comments say nothing.
      {"<div><p>一<b>太字<p>二</div><blink>三</blink><script>alert(1)</script><!-- 注 -->",
       {"p 一太字", "p 二", "p 三"}},
      {"<p> </p><h2></h2>", {}},
  };
  for (const auto& each : cases) EXPECT_EQ(Read(each.Page), each.Read) << each.Page;
  EXPECT_EQ(PageMarkup::Parse("<title> ガイド &amp; 案内 </title>", "#fff").Title, "ガイド & 案内");
}

TEST(PageMarkupTest, NumbersLinksInTheirBlockAndMarksABlockThatIsOnlyALink) {
  const PageMarkup page = PageMarkup::Parse(
      "<p>前 <a href='next?a=1&amp;b=2'>次へ</a> と <a href=\"Velk://close\">閉じる</a></p>"
      "<p><a href=x>だけ</a></p><p><a>名前だけ</a></p><p><a href='x<link=9'>角</a></p>",
      "#27E0F5");
  ASSERT_EQ(page.Blocks.size(), 4u);
  const PageMarkup::Block& mixed = page.Blocks[0];
  EXPECT_EQ(mixed.Links, (std::vector<std::string>{"next?a=1&b=2", "Velk://close"}));
  EXPECT_FALSE(mixed.IsOnlyALink);
  const RichText shown = RichText::Parse(mixed.Text, 32);
  EXPECT_EQ(shown.Links, (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(shown.PlainText(), "前 次へ と 閉じる");
  EXPECT_TRUE(page.Blocks[1].IsOnlyALink);
  // An anchor without an address is a word like any other.
  EXPECT_TRUE(page.Blocks[2].Links.empty());
  EXPECT_EQ(RichText::Parse(page.Blocks[2].Text, 32).PlainText(), "名前だけ");
  // The address is kept out of the text, so no address can break its tags.
  EXPECT_EQ(page.Blocks[3].Links, (std::vector<std::string>{"x<link=9"}));
  EXPECT_EQ(page.Blocks[3].Text.find("x<link"), std::string::npos);
}

}  // namespace
}  // namespace Engine
