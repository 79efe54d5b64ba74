/*
 * Drives buttons, toggles, lists, sliders, scrollers and text fields with simulated touches, then
 * checks what they report and where they stand. Each test shows its XML, finds controls by id, and
 * taps or swipes through the helpers of UiTest, which run frames between the touch events. Several
 * tests collect events in one string, so that their order is checked along with their number.
 */
#include <algorithm>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/scroller.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, AButtonClicksOnlyForAPressThatEndsOnIt) {
  // With a z scale of 0 the button's transform has no inverse, yet presses must still find it. The
  // cover waits inactive until a later step lays it over the button.
  Show(R"(<Button id="button" size="400 100" scale="1 1 0"/><Image id="cover" active="false"/>)");
  const auto button = Get<Button>("button");
  int clicks = 0;
  button->OnClick().Subscribe(button, [&] { ++clicks; });
  // Presses, lets something happen while the finger is down, then releases at the same place,
  // where an undisturbed press would have clicked.
  const auto interrupted = [&](auto interrupt) {
    InputFeed::Press(0, Middle("button"));
    RunFrames();
    interrupt();
    InputFeed::Release(0);
    RunFrames();
  };

  // 60 to the side stays within the half width of 200 and clicks; the next swipe, 150 up, leaves
  // the half height of 50 and does not.
  Swipe(Middle("button"), {20, 0}, 3);
  EXPECT_EQ(clicks, 1);
  Swipe(Middle("button"), {0, 50}, 3);
  interrupted([] { InputFeed::CancelTouches(); });
  interrupted([&] { button->SetInteractable(false); });
  button->SetInteractable(true);
  interrupted([&] { Get("cover")->SetActive(true); });
  // Losing the release to the cover must not leave the button looking pressed.
  EXPECT_EQ(button->State(), SelectionState::Normal);
  Get("cover")->SetActive(false);
  // The frame run here lets the destruction take effect before the release arrives.
  interrupted([&] { button->DestroyObject(), RunFrames(); });
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupTurnsTheOldToggleOffFirstAndKeepsOneOn) {
  Show(R"(<Tabs><TabItem id="a"/><TabItem id="b"/></Tabs>)");
  std::string heard;
  for (const std::string name : {"a", "b"}) {
    Get<Toggle>(name)->OnValueChanged().Subscribe(Get(name),
                                                  [&, name](bool isOn) { heard += name + (isOn ? "+" : "-"); });
  }
  Tap("b");
  Tap("b");
  // Subscribing reports the current value at once, which gives a+b-. The first tap adds a-b+, and
  // the second adds nothing, since the toggle that is on can't be tapped off.
  EXPECT_EQ(heard, "a+b-a-b+");

  heard.clear();
  Get<Toggle>("a")->SetIsOnWithoutNotify(true);
  // Setting a silently also turns b off silently: heard is still empty when the next tap starts.
  EXPECT_FALSE(Get<Toggle>("b")->IsOn());
  Tap("b");
  EXPECT_EQ(heard, "a-b+");
}

TEST_F(ControlsTest, AListCoastsIsCaughtWithoutAClickAndReportsMovesByCode) {
  Show(R"(<Scroll id="list" size="600"><Button id="button" size="600 3600"/></Scroll>)");
  const auto list = Get<ScrollRect>("list");
  int clicks = 0;
  float reported = -1;
  Get<Button>("button")->OnClick().Subscribe(list, [&] { ++clicks; });
  list->OnValueChanged().Subscribe(list, [&](Vector2 position) { reported = position.y; });

  // The finger covers 180 in all, so a position beyond 250 shows that the list went on by itself.
  Swipe(Middle("list"), {0, 30}, 6);
  RunFrames(5);
  const float coasted = list->Content()->AnchoredPosition().y;
  EXPECT_GT(coasted, 250);
  Tap("list");
  RunFrames(5);
  // The press stops the list before it moves another step, and that tap is spent on the catch
  // instead of reaching the button beneath.
  EXPECT_EQ(list->Content()->AnchoredPosition().y, coasted);
  EXPECT_EQ(clicks, 0);

  list->Content()->SetAnchoredPosition({0, 750});
  RunFrames();
  // The content can travel 3600 - 600 = 3000, and 1 means the top, so 750 down is 1 - 750 / 3000 =
  // 0.75.
  EXPECT_EQ(reported, 0.75f);
  list->VerticalScrollbar()->SetValue(0);
  EXPECT_EQ(list->Content()->AnchoredPosition().y, 3000);

  // Now shorter than the window, the content has nowhere to scroll: it returns to the top and its
  // scrollbar hides.
  Get("button")->SetHeight(100);
  RunSeconds(2);
  EXPECT_NEAR(list->Content()->AnchoredPosition().y, 0, 0.01);
  EXPECT_FALSE(list->VerticalScrollbar()->IsActiveSelf());
}

TEST_F(ControlsTest, AListBringsARowIntoViewTheLeastWayOrToItsTopAsFarAsItsEndsAllow) {
  Show(R"(<Scroll id="list" size="600"><Column>
            <Node id="r0" height="100"/><Node id="r1" height="100"/><Node id="r2" height="100"/>
            <Node id="r3" height="100"/><Node id="r4" height="100"/><Node id="r5" height="100"/>
            <Node id="r6" height="100"/><Node id="r7" height="100"/><Node id="r8" height="100"/>
            <Node id="r9" height="100"/></Column></Scroll>)");
  const auto list = Get<ScrollRect>("list");
  // From the top: the row, whether it comes to the top, and where the content then stands.
  struct Case {
    const char* row;
    bool toStart;
    float scrolled;
  };
  // Ten rows of 100 in a window of 600 leave 400 to scroll. Row r7 ends at 800 and needs just 200
  // to come into view; r5 would need 500 to reach the top and stops at 400.
  for (const auto& [row, toStart, scrolled] : std::vector<Case>{
           {"r3", false, 0},
           {"r7", false, 200},
           {"r3", true, 300},
           {"r5", true, 400},
           {"r9", true, 400},
           {"r0", true, 0},
       }) {
    SCOPED_TRACE(std::string(row) + (toStart ? " to the top" : " into view"));
    // Starts each case from the top, since the least way depends on where the list stands.
    list->Content()->SetAnchoredPosition({0, 0});
    const auto target = Get(row)->GetRectTransform();
    toStart ? list->ScrollToStart(*target) : list->ScrollIntoView(*target);
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, scrolled, 0.01);
  }
}

TEST_F(ControlsTest, ASliderInAListTakesOnlyTheDragsAlongItsTrack) {
  Show(
      R"(<Scroll id="list" size="448 600"><Column padding="200 0 2000 0"><Slider id="slider" maxValue="100"/></Column></Scroll>)");
  const auto slider = Get<Slider>("slider");
  int releases = 0;
  slider->OnRelease().Subscribe(slider, [&] { ++releases; });
  Swipe(Middle("slider"), {25, 1}, 4);
  // The value follows the finger: the middle is 50, and 100 pixels further along adds 25. The
  // drift of 4 pixels across must not scroll the list.
  EXPECT_NEAR(slider->Value(), 75, 0.01);
  EXPECT_EQ(Get<ScrollRect>("list")->VerticalNormalizedPosition(), 1);

  Swipe(Middle("slider"), {1, 25}, 4);
  // This press lands on the middle, where 50 lies, but the drag turns out to be the list's, so the
  // value stays at 75 and no release is reported.
  EXPECT_NEAR(slider->Value(), 75, 0.01);
  EXPECT_LT(Get<ScrollRect>("list")->VerticalNormalizedPosition(), 1);
  EXPECT_EQ(releases, 1);
}

TEST_F(ControlsTest, AScrollerRestsOnItemsAndTakesTheShortWayRoundALoop) {
  Show(R"(<Scroller id="pages" direction="horizontal" pitch="100" paging="true"/>)");
  const auto pages = Get<Scroller>("pages");
  pages->SetTotalCount(5);
  // 60 of a pitch of 100 is past halfway, so the scroller comes to rest on item 1.
  Swipe(Middle("pages"), {-30, 0}, 2);
  RunSeconds(1);
  EXPECT_EQ(pages->Position(), 1);
  pages->JumpTo(0);
  // Pulled 300 before the first item without a loop, it has to come back to 0.
  Swipe(Middle("pages"), {60, 0}, 5);
  RunSeconds(1);
  EXPECT_EQ(pages->Position(), 0);
  EXPECT_THROW(pages->JumpTo(5), OutOfRangeError);

  pages->SetLoops(true);
  pages->ScrollTo(4, 0.2f);
  RunSeconds(0.3f);
  // From 0 the short way to item 4 of 5 is one step back. Position runs on past the ends, and
  // IndexAt wraps it: -1 is item 4.
  EXPECT_EQ(pages->Position(), -1);
  EXPECT_EQ(pages->IndexAt(pages->Position()), 4);
}

TEST_F(ControlsTest, AnEditEndsBeforeTheButtonThatEndedItClicks) {
  Show(R"(<Column><TextField id="field" width="300"/><Button id="send" width="200"/></Column>)");
  const auto field = Get<TextField>("field");
  std::string heard;
  field->OnEndEdit().Subscribe(field, [&](const std::string& text) { heard += text; });
  Get<Button>("send")->OnClick().Subscribe(field, [&] { heard += "!"; });

  Tap("field");
  Keyboard::Receiver()->OnTextTyped("はこよりもながいなまえ");
  // Composed text is not committed yet, but ending the edit must keep it.
  Keyboard::Receiver()->OnTextComposed("です");
  RunFrames();
  // The text is wider than the field, so it has moved left to keep its end in view.
  EXPECT_LT(Get("value")->AnchoredPosition().x, -100);
  Tap("send");
  EXPECT_EQ(heard, "はこよりもながいなまえです!");
  EXPECT_FALSE(Keyboard::Receiver());
}

TEST_F(ControlsTest, ADisabledButtonOfEveryLookIsDrawnNoMoreColourfulThanTheThemesLines) {
  // A colourful face reads as a control that is lit, ready for a touch: disabled, each look falls to the theme's
  // dull colours, however bright it is when it may be pressed.
  const auto chroma = [](Color color) {
    // The gap between the strongest and weakest channel: 0 for any grey, and large for a vivid
    // colour.
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
  };
  const float lines = chroma(Resources::Constant<Color>("line"));
  for (const std::string look : {"", "secondary", "primary", "accent", "small accent", "danger", "icon", "tile"}) {
    SCOPED_TRACE(look);
    Show(R"(<Button id="button" style=")" + look + R"(" text="プレイ" interactable="false"/>)");
    const auto button = Get<Button>("button");
    // The drawn colour is the image's own times the tint of its group, so either may do the
    // dulling.
    const Color face = button->GetComponent<Image>()->GetColor() * button->GetComponent<CanvasGroup>()->Tint();
    EXPECT_LE(chroma(face), lines + 0.01f);
  }
}

}  // namespace
}  // namespace Engine
