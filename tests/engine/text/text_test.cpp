/*
 * Checks the text component inside a scene: its size in a layout, texts looked up by key, links
 * under a point, and edits to its mesh. Make builds a template around the given XML and returns
 * the Text found inside it, so an error in the template surfaces as an exception from Make.
 */
#include "engine/text/text.h"

#include "engine/scene/resources.h"
#include "tests/support/frames.h"

namespace Engine {
namespace {

class TextTest : public SceneTest {
 protected:
  static Ref<Text> Make(const std::string& xml) {
    return Instantiate(Resources::Build("<Template>" + xml + "</Template>"))->GetComponentInChildren<Text>();
  }
};

TEST_F(TextTest, TakesItsSizeFromItsContentInAColumn) {
  const auto text = Make("<Column size='50 500'><Text fontSize='10' lineHeight='1.5' width='50' text='あ'/></Column>");
  text->SetText("あいうえおか");
  RunFrames();
  // The preferred width ignores wrapping, 6 x 10, while the height follows the wrapped text: two
  // lines of 15.
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 60);
  EXPECT_FLOAT_EQ(text->Area().height, 30);
  EXPECT_FALSE(text->SticksOut());

  text->SetWraps(false);
  text->SetText("あいうえお\U0010FFFD");
  RunFrames();
  // Five characters fill the width of 50 exactly, so it is the sixth, which the font lacks, that
  // sticks out.
  EXPECT_TRUE(text->SticksOut());
  EXPECT_EQ(text->MissingCharacters(), "\U0010FFFD");
}

TEST_F(TextTest, KeyIsReadAgainWhenShownUntilCodeSetsAText) {
  // Static, so that the resolver can read the current value without capturing anything.
  static std::string greeting;
  greeting = "やあ";
  const auto former = Text::SetKeyResolver(
      [](std::string_view key) { return key == "Hello" ? std::optional(greeting) : std::nullopt; });
  // The resolver is shared by all texts, so it has to be put back however the test ends.
  const Disposable restore([former] { Text::SetKeyResolver(former); });
  const auto text = Make("<Text textKey='Hello'/>");
  const auto shownAgain = [&] {
    text->SetActive(false);
    text->SetActive(true);
    return text->PlainText();
  };
  greeting = "<b>こんにちは";
  EXPECT_EQ(shownAgain(), "こんにちは");
  text->SetText("別");
  EXPECT_EQ(shownAgain(), "別");

  EXPECT_THROW(Make("<Text textKey='Helo'/>"), TemplateError);
  EXPECT_THROW(Make("<Icon icon='no_such_icon'/>"), TemplateError);
}

TEST_F(TextTest, FindsLinksUnlessLiteral) {
  const auto text = Make("<Text size='40 20' fontSize='10' align='left'/>");
  text->SetText("あい<link=terms>う</link>");
  // Points count from the centre of the box: the text starts at x = -20, so its third character,
  // the link, covers 0 to 10.
  EXPECT_EQ(text->LinkAt({5, 0}), "terms");
  EXPECT_EQ(text->LinkAt({-5, 0}), std::nullopt);
  text->SetLiteral(true);
  EXPECT_EQ(text->LinkAt({5, 0}), std::nullopt);
}

TEST_F(TextTest, OutlineFollowsEditedAndHiddenCharacters) {
  const auto text = Make("<Text size='400 60' outline='2' text='あ いう'/>");
  const auto quads = text->EditQuads();
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_FALSE(quads[1].IsVisible);
  quads[2].Positions[0] = {7, 8, 0};
  quads[2].Colors[0].a = 0;
  text->SetMaxVisibleCharacters(3);

  const auto& vertices = text->CurrentMesh().Vertices;
  // Two characters are drawn, as the space has no quad to show and the fourth is hidden, each with
  // 4 corners for the face and 4 for the outline. The edited corner is therefore at 4 and again at
  // 8 + 4 = 12.
  ASSERT_EQ(vertices.size(), 16u);
  for (const int index : {4, 12}) {
    EXPECT_EQ(vertices[index].Position, (Vector3{7, 8, 0}));
    EXPECT_EQ(vertices[index].Color.a, 0);
  }
}

}  // namespace
}  // namespace Engine
