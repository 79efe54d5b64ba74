/*
 * Checks where rows, columns, grids and lists put their elements, and that later changes move what
 * depends on them. Most expectations are boxes written as left, top, width and height on a screen
 * of 1920 by 1080. A change made by code shows after a frame or after Layout::Flush, so the tests
 * run one of these before they read positions.
 */
#include "engine/ui/layout.h"
#include "engine/text/text.h"
#include "engine/ui/line_layout.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

using LayoutTest = UiTest;

/// A column that counts its turns.
class CountedColumn : public Column {
  COMPONENT(CountedColumn, Column);

 public:
  // Counts, then leaves the work to Column, so the layout is the ordinary one.
  void Arrange() override {
    ++Turns;
    Column::Arrange();
  }

  int Turns = 0;
};

// Lets a template name the class in its component attribute.
REGISTER(CountedColumn);

TEST_F(LayoutTest, PlacesAnElementAsItsTemplateSays) {
  // The first column hugs its content: 60 + 2 x 1 + 2 x 10 = 82 wide and 10 + 20 + 5 + 32 + 10 =
  // 77 high, ignoring the inactive child and the one with its own anchor. In the row, 1920 - 200 -
  // 200 = 1520 is shared 1 to 3, which gives 380. A grid of 350 fits three cells of 100, so the
  // fourth starts the second row, and its node of 50 is centred at 25, 125.
  const struct {
    const char* Xml;
    const char* Box;
  } cases[] = {
      {R"(<Column id="it" anchor="top-left" padding="10" gap="5"><Node size="40 20"/><Node size="60 30" margin="1"/>
          <Node size="500" active="false"/><Node size="500" anchor="center"/></Column>)",
       "0 0 82 77"},
      {R"(<Row padding="100"><Node width="200"/><Node id="it" grow="1" height="80"/><Node grow="3"/></Row>)",
       "300 500 380 80"},
      {R"(<Column justify="end" align="end"><Node id="it" size="100"/></Column>)", "1820 980 100 100"},
      {R"(<Column><Row id="it" hug="true"><Node size="100"/></Row></Column>)", "910 0 100 100"},
      {R"(<Row anchor="top-left" width="250" wrap="true" gap="10"><Node size="100"/><Node size="100"/>
          <Node id="it" size="100"/></Row>)",
       "0 110 100 100"},
      {R"(<Grid columns="2" gap="20"><Node height="50"/><Node height="70"/><Node id="it" height="10"/></Grid>)",
       "0 90 950 10"},
      {R"(<Grid anchor="top-left" width="350" cell="100"><Node/><Node/><Node/><Node id="it" size="50"/></Grid>)",
       "25 125 50 50"},
      {R"(<Column><Node id="it"><Column margin="10"><Node height="30"/></Column></Node></Column>)", "0 0 1920 50"},
      {R"(<Column anchor="top-left" width="320"><Node id="it" aspect="16:9"/></Column>)", "0 0 320 180"},
      {R"(<Node id="it" aspect="1" aspectMode="contain"/>)", "420 0 1080 1080"},
      {R"(<Column><Node height="80"/><Scroll id="it"><Node height="5000"/></Scroll><Node height="100"/></Column>)",
       "0 80 1920 900"},
      {R"(<Column><Scroll id="it" maxHeight="400"><Node height="300"/></Scroll></Column>)", "0 0 1920 300"},
  };
  for (const auto& row : cases) {
    Show(row.Xml);
    EXPECT_EQ(Box("it"), row.Box) << row.Xml;
  }
}

TEST_F(LayoutTest, StretchesByAShareOfWhatATallerScreenSpares) {
  Show(R"(<Column id="column" anchor="top-left" width="300">
            <Node id="it" height="200" tallScreenShare="0.5"/>
          </Column>)");
  const auto heights = [this] { return std::pair{Get("it")->Height(), Get("column")->Height()}; };
  // At 1920 by 1080 there is nothing to spare, so the written height stands.
  EXPECT_EQ(heights(), std::pair(200.0f, 200.0f));

  Screen::SetNativeSize({1920, 1440});
  RunFrames();
  // The screen is 1440 - 1080 = 360 taller, and half of that makes 200 + 180 = 380. The column,
  // which has no height of its own, follows.
  EXPECT_EQ(heights(), std::pair(380.0f, 380.0f));

  Screen::SetNativeSize({2380, 1080});
  RunFrames();
  // A wider screen spares no height.
  EXPECT_EQ(heights(), std::pair(200.0f, 200.0f));

  // A list grows no longer than what it holds.
  Screen::SetNativeSize({1920, 1440});
  Show(R"(<Scroll id="it" anchor="top-left" size="300 200" tallScreenShare="1">
            <Column><Node height="320"/></Column>
          </Scroll>)");
  // A full share would make 200 + 360 = 560, but the content ends at 320.
  EXPECT_EQ(Get("it")->Height(), 320);
}

TEST_F(LayoutTest, FollowsTextActivityAndSizesSetByCode) {
  Show(R"(<Column anchor="top-left" width="200">
            <Node id="frame"><Row><Text id="text" fontSize="20" lineHeight="1" text="あ"/></Row></Node>
            <Node id="box" height="30"/>
            <Node id="last" height="10"/>
          </Column>)");
  EXPECT_EQ(Box("last"), "0 50 200 10");

  Get<Text>("text")->SetText("あいうえおかきくけこさしすせそ");
  // Fifteen characters of 20 need 300 in a width of 200, so the text takes two lines and the last
  // node moves down by 20. Flush applies this without running a frame.
  Layout::Flush();
  EXPECT_EQ(Box("last"), "0 70 200 10");

  Get("box")->SetHeight(100);
  RunFrames();
  EXPECT_EQ(Box("last"), "0 140 200 10");

  // A height set by code wins over the content, so the frame is 5 although its text needs 40; the
  // inactive box takes no room.
  Get("frame")->SetHeight(5);
  Get("box")->SetActive(false);
  RunFrames();
  EXPECT_EQ(Box("last"), "0 5 200 10");
}

// Bars that dance to the music change their heights every frame, under a screenful of layout.
TEST_F(LayoutTest, LaysOutAgainOnlyWhatAChangeOfHeightReaches) {
  Show(R"(<Node id="column" component="CountedColumn" anchor="top-left" width="400">
            <Row height="64" align="end"><Node id="bar" width="10" height="64"/><Node width="10" height="64"/></Row>
            <Row id="free"><Node id="grows" width="10" height="30"/></Row>
            <Node id="last" height="10"/>
          </Node>)");
  const auto column = Get<CountedColumn>("column");
  // Show has already run a frame, so this count includes the first layout and just later turns
  // matter.
  const int turns = column->Turns;

  Get("bar")->SetHeight(20);
  RunFrames();
  EXPECT_EQ(Box("bar"), "0 44 10 20");
  // The row's height is fixed at 64, so the bar moves within it, to 64 - 20 = 44, and the column
  // need not be arranged again.
  EXPECT_EQ(column->Turns, turns);

  Get("grows")->SetHeight(50);
  RunFrames();
  // The second row takes its height from its content, so the change reaches the column: 64 + 50 =
  // 114.
  EXPECT_EQ(Box("last"), "0 114 400 10");
  EXPECT_GT(column->Turns, turns);
}

}  // namespace
}  // namespace Engine
