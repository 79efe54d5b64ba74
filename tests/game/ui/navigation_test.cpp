/*
 * Builds small screens from markup and works the map, carousels, side window, toggle group, drag
 * and drop, swipe detector and favorite slots with simulated input. The probe classes give the
 * templates concrete types that the markup can name. Positions are checked on a 1920 by 1080
 * screen, where Box gives left, top, width and height. Movements take time, so a test runs frames
 * or seconds before it reads a settled place, and reads at once where the immediate state matters.
 */
#include "engine/async/waits.h"
#include "engine/core/numbers.h"
#include "engine/ui/toggle.h"
#include "game/ui/list/drag_and_drop_helper.h"
#include "game/ui/list/favorite_grid_view.h"
#include "game/ui/navigation/general_toggle_box_group.h"
#include "game/ui/navigation/map_base.h"
#include "game/ui/navigation/slide_open_carousel.h"
#include "game/ui/navigation/sliding_window.h"
#include "game/ui/navigation/swipe_detector.h"
#include "pumice/config.h"
#include "tests/engine/ui/ui_test.h"

namespace Game {
namespace {

struct Walker : IMapObjectData {
  explicit Walker(Vector2 place) : Place(place) {}
  int MapId() const override { return 7; }
  Vector2 Position() const override { return Place; }
  float CharacterScale() const override { return 0; }
  bool IsNew() const override { return false; }
  Vector2 Place;
};

class WalkerView : public MapObject<Walker> {
  COMPONENT(WalkerView, MapObject);
  // There is nothing to load for a walker, so its creation finishes at once.
  Task<> CreateAsync() override { co_return; }
};
REGISTER(WalkerView);

class ProbeMap : public MapBase<WalkerView, Walker> {
  COMPONENT(ProbeMap, MapBase);

 public:
  // Turned off to make the asset load give null, as if the map didn't exist.
  bool HasAsset = true;

 private:
  Task<Ref<GameObject>> LoadMapAssetAsync(std::string name) override {
    // The test shows map 7, which reaches this method as the name map07; other names give null
    // too.
    if (!HasAsset || name != "map07") co_return nullptr;
    co_return Resources::Build(R"(<Template><Image size="3840 3240">
        <Node name="TopMostArch" anchor="bottom-left" size="10" y="3000"/>
        <Node name="Tree" anchor="bottom-left" pivot="0.5 0" size="10" x="1000" y="700"/></Image></Template>)");
  }
};
REGISTER(ProbeMap);

class ProbeSlot : public FavoriteGridCell<int> {
  COMPONENT(ProbeSlot, FavoriteGridCell);
};
REGISTER(ProbeSlot);

class ProbeSlots : public FavoriteGridView<ProbeSlot, int> {
  COMPONENT(ProbeSlots, FavoriteGridView);
};
REGISTER(ProbeSlots);

class ProbeBanner : public CarouselCell<int> {
  COMPONENT(ProbeBanner, CarouselCell);
  // Names the cell's object after its item, which is how Tap and Box find a cell such as Banner3.
  void UpdateContent(const int& item) override { GetGameObject()->SetName("Banner" + std::to_string(item)); }
};
REGISTER(ProbeBanner);

class ProbeBanners : public SlideOpenCarousel<int> {
  COMPONENT(ProbeBanners, SlideOpenCarousel);
};
REGISTER(ProbeBanners);

class ProbeTabs : public Carousel<int> {
  COMPONENT(ProbeTabs, Carousel);
};
REGISTER(ProbeTabs);

class NavigationTest : public UiTest {
 protected:
  // The sound players read the configuration.
  NavigationTest() { Config::SetInstance(Config()); }

  Ref<ProbeMap> ShowMap() {
    Show(R"(<MapView name="Map" component="ProbeMap">
        <Node id="_mapObjectBase _button" component="Button WalkerView" size="100"/></MapView>)");
    return Get<ProbeMap>("Map");
  }
  // Reads only the horizontal scale of the zoomed content.
  float Zoom() const { return Get("_zoomContent")->LocalScale().x; }
};

TEST_F(NavigationTest, AMapCanBeRetriedAndDrawsLowerObjectsInFront) {
  const auto map = ShowMap();
  const Array<Ref<Walker>> walkers = {New<Walker>(Vector2(400, 200)), New<Walker>(Vector2(600, 1200))};
  map->HasAsset = false;
  // The missing asset surfaces as an error from the awaited task, and the same map object must
  // accept another call afterwards.
  EXPECT_THROW(Await(map->ShowAsync(walkers, {}, 7)), Error);
  map->HasAsset = true;
  Await(map->ShowAsync(walkers, {}, 7));
  // A further call with no walkers leaves the first two in place: both heights are still found
  // below, and one walker is still tapped.
  Await(map->ShowAsync({}, {}, 7));
  RunFrames();

  const auto heights = Get("_objectRect")->GetGameObject()->Children().Select([](const Ref<GameObject>& object) {
    return RoundToInt(object->GetTransform()->LocalPosition().y);
  });
  // Later children are drawn in front, so heights fall along the list: 1200, 700 for the tree,
  // 200. The arch at 3000 still comes last, in front of everything.
  EXPECT_EQ(heights, Array<int>({1200, 700, 200, 3000}));
  // The smallest zoom that covers the screen is the larger of 1920 / 3840 = 0.5 and 1080 / 3240 =
  // 0.33.
  EXPECT_EQ(Zoom(), 0.5f);

  map->MoveTo({1920, 1200}, 0);
  RunFrames();
  Ref<Walker> tapped;
  map->OnPush().Subscribe(map, [&](const Ref<Walker>& walker) { tapped = walker; });
  // A swipe without movement is a tap. At zoom 0.5 the whole width is visible, so the walker at x
  // 600 is at 300 on screen, and its height 1200 was just moved to the middle, 540.
  Swipe({300, 540}, {}, 0);
  EXPECT_EQ(tapped, walkers[1]);
}

TEST_F(NavigationTest, AMapZoomsUnderThePointerAndAlwaysCoversTheScreen) {
  const auto map = ShowMap();
  Await(map->ShowAsync({}, {}, 7));
  RunFrames();
  const Vector2 tree = Middle("Tree(Clone)");
  InputFeed::TurnWheel(tree, {0, 9});
  RunSeconds(2);
  EXPECT_NEAR(Zoom(), 1.5f, 0.01f);
  // The zoom tripled, yet the tree under the pointer moved by less than a pixel.
  EXPECT_LT(Distance(Middle("Tree(Clone)"), tree), 1);

  InputFeed::Press(0, {100, 900});
  InputFeed::Press(1, {1800, 900});
  // Two fingers close from 1700 apart to 100. That ratio would take the zoom from 1.5 to about
  // 0.09, so the lower limit has to stop it at 0.5.
  for (float closed = 0; closed <= 800; closed += 100) {
    InputFeed::Move(0, {100 + closed, 900});
    InputFeed::Move(1, {1800 - closed, 900});
    RunFrames();
  }
  RunSeconds(2);
  EXPECT_NEAR(Zoom(), 0.5f, 0.01f);
  const Rect shown = ScreenRectOf(*Get("_zoomContent"));
  // Half a pixel of tolerance on each side; beyond that, the map would leave part of the screen
  // bare.
  EXPECT_TRUE(shown.x < 0.5f && shown.y < 0.5f && shown.XMax() > 1919.5f && shown.YMax() > 1079.5f);
}

TEST_F(NavigationTest, AMapZoomedAtOnceShowsInTheMiddleThePlaceItIsMovedTo) {
  const auto map = ShowMap();
  Await(map->ShowAsync({}, {}, 7));
  RunFrames();
  // From the smallest zoom the tree lies too near the map's corner to be in the middle, but not from this one.
  map->ZoomTo(1.2f, -1);
  // At 1.2 the screen's half size covers 960 / 1.2 = 800 by 540 / 1.2 = 450 of the map, so the
  // point fits in the middle. At 0.5 it would cover 1920 by 1080, more than the 1000 and 705 there
  // are. 705 is the tree's middle: its base at 700 plus half its height of 10.
  map->MoveTo({1000, 705}, 0);
  RunSeconds(2);
  EXPECT_NEAR(Zoom(), 1.2f, 0.01f);
  EXPECT_LT(Distance(Middle("Tree(Clone)"), {960, 540}), 1);
}

TEST_F(NavigationTest, ACarouselOpensAndItsSelectionStaysWithinAShorterList) {
  Show(R"(<Node id="_fullScreenCanvas"><Button id="_frame _openArrow" anchor="left"/>
      <Carousel name="Banners" component="ProbeBanners" direction="vertical" pitch="150" size="400 200">
        <Node id="_button" component="Button ProbeBanner" height="140"/></Carousel></Node>)");
  const auto banners = Get<ProbeBanners>("Banners");
  banners->SetData(Range(0, 5));
  RunSeconds(0.3f);
  // The selected Banner0 is centred, with its top at 540 - 70 = 470; the next cell is one pitch
  // lower, at 620.
  EXPECT_EQ(Box("Banner1"), "760 620 400 140");

  Array<int> selections;
  banners->OnSelectedChanged().Subscribe(banners, [&](int index) { selections.Add(index); });
  Tap("Banner3");
  RunSeconds(0.5f);
  // Only items 0 and 1 remain, so the selected index 3 has to come down to 1.
  banners->SetData(Range(0, 2));
  RunSeconds(0.5f);
  // Subscribing reports the current 0, the scroll to Banner3 reports each index it passes, and the
  // shorter list adds the last 1.
  EXPECT_EQ(selections, Array<int>({0, 1, 2, 3, 1}));
  EXPECT_EQ(Box("Banner1"), "760 470 400 140");
  Tap("Banner1");
  RunSeconds(0.3f);
  EXPECT_EQ(Get("Banners")->Height(), 200);
}

TEST_F(NavigationTest, AStillCarouselLaysItsCellsFromTheTopAndOnlyLightsTheOneTapped) {
  Show(R"(<Carousel name="Tabs" component="ProbeTabs" direction="vertical" pitch="150" size="400 600" still="true">
        <Node id="_button" component="Button ProbeBanner" height="140"/></Carousel>)");
  const auto tabs = Get<ProbeTabs>("Tabs");
  tabs->SetData(Range(0, 4));
  RunSeconds(0.3f);
  Array<int> selections;
  tabs->OnSelectedChanged().Subscribe(tabs, [&](int index) { selections.Add(index); });
  Tap("Banner3");
  RunSeconds(0.5f);
  tabs->Jump(1);
  tabs->Jump(1);
  RunSeconds(0.5f);
  // A still carousel goes straight from 0 to 3 without the indices between, and the repeated
  // Jump(1) reports nothing.
  EXPECT_EQ(selections, Array<int>({0, 3, 1}));
  EXPECT_EQ(Box("Banner0"), "760 240 400 140");
  // Cells keep their places whatever is selected: the top is (1080 - 600) / 2 = 240, and Banner3
  // is three pitches lower, 240 + 450 = 690.
  EXPECT_EQ(Box("Banner3"), "760 690 400 140");
}

TEST_F(NavigationTest, ASideWindowToggledTwiceEndsWhereItBegan) {
  Show(R"(<SideWindow name="Window"/>)");
  const auto window = Get<SlidingWindow>("Window");
  window->Toggle();
  RunFrames(3);
  window->Toggle();
  EXPECT_TRUE(window->IsOpen());
  // Three frames aren't enough to slide in, yet the second toggle finds the window at its full
  // open place, 1920 - 720 = 1200. Closing starts from there, and the window still counts as open
  // at this point.
  EXPECT_EQ(Box("_windowRect"), "1200 0 720 1080");
  RunSeconds(0.5f);
  EXPECT_FALSE(window->IsOpen());
  // Closed means just past the right edge, at x 1920.
  EXPECT_EQ(Box("_windowRect"), "1920 0 720 1080");
}

TEST_F(NavigationTest, AParentBoxStandsForItsChildren) {
  Show(R"(<Row name="Group" component="GeneralToggleBoxGroup"><CheckBox id="_generalToggleBoxParent" name="All"/>
      <CheckBox id="_generalToggleBoxChildren" name="First"/><CheckBox id="_generalToggleBoxChildren"/></Row>)");
  Array<Set<int>> reports;
  const auto group = Get<GeneralToggleBoxGroup>("Group");
  group->OnValueChanged().Subscribe(group, [&](const Set<int>& ticks) { reports.Add(ticks); });
  Tap("All");
  Tap("First");
  // One child without its tick is enough to clear the parent.
  EXPECT_FALSE(Get<Toggle>("All")->IsOn());
  group->SetValue({0, 1});
  EXPECT_TRUE(Get<Toggle>("All")->IsOn());
  // One report for each change, with the children's indices only; setting the value from code
  // reports as well, and subscribing doesn't.
  EXPECT_EQ(reports, Array<Set<int>>({{0, 1}, {1}, {0, 1}}));
}

TEST_F(NavigationTest, ADropFindsOnlyANearItem) {
  Show(R"(<Node name="A" size="50" x="-300"/><Node name="B" size="50"/><Node name="Ghost" size="50" active="false"/>)");
  std::string drops;
  DragAndDropHelper::Configure(
      Array{Get("A"), Get("B")}, Get("Ghost"), [&](const Ref<RectTransform>& item) { return item != Get("B"); },
      [&](const Ref<RectTransform>&, const Ref<RectTransform>& target) {
        drops += target->GetGameObject()->Name();
        return NextFrame();
      });
  // Each swipe moves by its delta once a step. Here A goes 3 * 67 = 201 and stops 99 from B, which
  // is near enough; the next goes 4 * 49.75 = 199 and stops 101 away, which isn't. The last
  // carries B 300 to the left, right onto A.
  Swipe(Middle("A"), {67, 0}, 3);
  Swipe(Middle("A"), {49.75f, 0}, 4);
  Swipe(Middle("B"), {-100, 0}, 3);
  EXPECT_EQ(drops, "BA");
  EXPECT_FALSE(Get("Ghost")->IsActiveSelf());
}

TEST_F(NavigationTest, ASwipeIsReportedOnceAndIsNoTap) {
  Show(R"(<Node name="Pad" component="SwipeDetector"/>)");
  const auto pad = Get<SwipeDetector>("Pad");
  std::string gestures;
  pad->OnSwipe().Subscribe(pad, [&](SwipeDetector::Direction direction) { gestures += ToString(direction); });
  pad->OnPush().Subscribe(pad, [&] { gestures += "Push"; });
  Swipe(Middle("Pad"), {-200, 0}, 4);
  Swipe(Middle("Pad"), {320, 300}, 1);
  Swipe(Middle("Pad"), {30, 0}, 3);
  Tap("Pad");
  // The first swipe takes four steps but is reported once. The second, 320 by 300, counts as Up
  // although its sideways part is longer. The third, 90 in all, is neither a swipe nor a push.
  EXPECT_EQ(gestures, "LeftUpPush");
}

TEST_F(NavigationTest, FavoriteSlotsReportWhatTheyHoldNow) {
  Show(R"(<Row name="Slots" component="ProbeSlots"><Node id="_cellBase _button" component="Button ProbeSlot" size="99">
      <Node id="_select"/><Node id="_alreadySet"/></Node></Row>)");
  const auto slots = Get<ProbeSlots>("Slots");
  slots->SetData({4, 5});
  slots->OnSelect().Subscribe(slots, [&](int model) { slots->Select(model); });
  // Replaces only the model in slot 0, so the tap below has to report 9 and not the 4 that the
  // cell held first.
  slots->SetData(9, 0);
  RunFrames();
  Tap("_cellBase(Clone)");
  const auto cells = slots->GetComponentsInChildren<ProbeSlot>();
  EXPECT_TRUE(cells[0]->IsSelected() && !cells[1]->IsSelected());
  slots->SetData({9, 5});
  RunFrames();
  // New data reuses the same cell objects, so the old selection must be cleared from them.
  EXPECT_EQ(slots->GetComponentsInChildren<ProbeSlot>(), cells);
  EXPECT_FALSE(cells[0]->IsSelected());
}

}  // namespace
}  // namespace Game
