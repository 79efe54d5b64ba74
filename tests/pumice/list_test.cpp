/*
 * Drives the vertical and horizontal grid lists through layout, flings, snaps, late items and a
 * resize. A list keeps a small pool of cells and binds them to other items as it scrolls, so the
 * tests compare the cells on screen with the places computed for their items. The items are the
 * numbers from 0 up, which lets a cell's shown value be checked against its ID. ExpectNoGaps makes
 * that comparison and is repeated while the content moves.
 */
#include "engine/ui/scroll_rect.h"
#include "pumice/list/horizontal_grid_list_manager.h"
#include "pumice/list/vertical_grid_list_manager.h"
#include "tests/engine/ui/ui_test.h"

namespace Pumice {
namespace {

// Records what it was last given. Binds is shared by the cells of all lists, so a test sets it to
// zero after its list is filled and before it counts.
class ProbeCell : public ListItemViewBase<int> {
  COMPONENT(ProbeCell, ListItemViewBase);

 public:
  void UpdateData(const int& item) override {
    Shown = item;
    ++Binds;
  }

  int Shown = -1;
  static inline int Binds = 0;
};
REGISTER(ProbeCell);

class ProbeRows : public VerticalGridListManager<ProbeCell, int> {
  COMPONENT(ProbeRows, VerticalGridListManager);
};
REGISTER(ProbeRows);

class ProbeColumns : public HorizontalGridListManager<ProbeCell, int> {
  COMPONENT(ProbeColumns, HorizontalGridListManager);
};
REGISTER(ProbeColumns);

using ProbeList = ListManager<ProbeCell, int>;

/// Cells of 200 x 100 at a pitch of 220 x 120: three columns in 700 x 300, or two rows.
class ListTest : public UiTest {
 protected:
  Ref<ProbeList> ShowList(const std::string& component, int count, const std::string& size = "700 300") {
    const auto list = ShowEmptyList(component, size);
    // Each item equals its own index; ExpectNoGaps relies on this when it compares Shown with the
    // ID.
    list->SetList(Range(0, count));
    return list;
  }

  /// Not given its items yet, as while their call is on its way, or after it failed.
  Ref<ProbeList> ShowEmptyList(const std::string& component, const std::string& size = "700 300") {
    Show(R"(<Scroll name="List" spacing="20" padding="10" component=")" + component + R"(" size=")" + size +
         R"("><Node component="ProbeCell" size="200 100"/></Scroll>)");
    return Get<ProbeList>("List");
  }

  /// Every item whose place is in the window has a view, and that view is in the place.
  static void ExpectNoGaps(const ProbeList& list) {
    // The content's position plus an item's gives the item's top left corner as seen from the
    // window's, with y falling below zero on the way down.
    const Vector2 scroll = list.GetScrollRect()->Content()->AnchoredPosition();
    const Vector2 window = list.GetScrollRect()->Viewport()->Size();
    const int near = list.Views().First()->ID();
    int seen = 0;
    // Looking 60 items either way spares a walk through ten thousand, and still reaches past the
    // largest pool used here, which is 40 cells.
    for (int id = std::max(0, near - 60); id < std::min(near + 60, list.DataList().Count()); ++id) {
      const Vector2 corner = list.GetListItemPosition(id) + scroll;
      // Skips cells of 200 x 100 that lie wholly outside. One that just touches an edge is not
      // skipped, so it needs a view too.
      if (corner.x > window.x || corner.x + 200 < 0 || corner.y < -window.y || corner.y - 100 > 0) continue;
      const auto view = list.FindView(id);
      ASSERT_TRUE(view) << "item " << id;
      ASSERT_EQ(view->Shown, id);
      // A cell is anchored at its centre; half its width to the left and half its height up is the
      // corner that the list computes.
      ASSERT_EQ(view->GetRectTransform()->AnchoredPosition() + Vector2(-100, 50), list.GetListItemPosition(id));
      ++seen;
    }
    // Without this, a window that no item falls into would pass unnoticed.
    ASSERT_GT(seen, 0);
  }
};

TEST_F(ListTest, LaysOutAsManyLinesAsFit) {
  const auto rows = ShowList("ProbeRows", 10);
  // Ten items in three columns make four rows: 10 + 3 * 200 + 2 * 20 + 10 = 660 wide and 10 + 4 *
  // 100 + 3 * 20 + 10 = 480 high. Item 7 is in column 1 of row 2, at 10 + 220 and -(10 + 240).
  EXPECT_EQ(rows->GetScrollRect()->Content()->Size(), Vector2(660, 480));
  EXPECT_EQ(rows->GetListItemPosition(7), Vector2(230, -250));
  EXPECT_EQ(rows->Views().Count(), 10);

  const auto columns = ShowList("ProbeColumns", 7, "500 250");
  EXPECT_EQ(columns->GetScrollRect()->Content()->Size(), Vector2(880, 240));
  EXPECT_EQ(columns->GetListItemPosition(5), Vector2(450, -130));
  // Scrolling stops at the ends: a window of 500 over content of 880 leaves -380 as the farthest
  // position, and 0 as the nearest.
  EXPECT_EQ(columns->ScrollTo(-9999.0f), -380);
  EXPECT_EQ(columns->ScrollTo(50.0f), 0);

  // Three columns need 10 + 3 * 200 + 2 * 20 = 650, so one unit less leaves two, and even a width
  // of 50 keeps one. Each column has five cells: the three rows that 300 can show at a pitch of
  // 120, and two spare.
  for (const auto& [size, pool] : {std::pair{"650 300", 15}, {"649 300", 10}, {"50 300", 5}}) {
    EXPECT_EQ(ShowList("ProbeRows", 100, size)->Views().Count(), pool) << size;
  }
  EXPECT_FALSE(ShowList("ProbeRows", 0)->ScrollTo(0));
}

TEST_F(ListTest, IsFlungThroughTenThousandItemsWithoutGapsOrNewViews) {
  for (const auto& [component, step] : {std::pair{"ProbeRows", Vector2(0, 40)}, {"ProbeColumns", Vector2(-40, 0)}}) {
    const auto list = ShowList(component, 10'000);
    const auto pool = list->Views();
    ProbeCell::Binds = 0;
    Swipe(Middle("List"), step, 3);
    RunSeconds(3);
    EXPECT_GT(ProbeCell::Binds, 0);
    // Moving one way, a cell is bound again only when its line leaves at the start and joins the
    // end. Two rows of three gone by make six binds, and the lowest ID is then 6.
    EXPECT_EQ(ProbeCell::Binds, list->Views().Min([](const Ref<ProbeCell>& view) { return view->ID(); }));

    for (const auto& [speed, lastItem] : {std::pair{1500.0f, 9999}, {-2100.0f, 0}}) {
      while (!list->FindView(lastItem)) {
        // Set anew before each frame, so that the fling keeps its speed all the way: 40 * 1500 is
        // 60,000 units a second.
        list->GetScrollRect()->SetVelocity(step * speed);
        RunFrames();
        // A failed ASSERT returns only from the helper it stands in; the wrapper ends this test as
        // well.
        if (!list->FindView(lastItem)) ASSERT_NO_FATAL_FAILURE(ExpectNoGaps(*list));
      }
      RunSeconds(3);
      ExpectNoGaps(*list);
    }
    EXPECT_EQ(list->Views(), pool);
  }
}

TEST_F(ListTest, SnapsToAnItemInEveryMode) {
  using enum ScrollSnapMode;
  struct Case {
    const char* List;
    float From;
    int Item;
    ScrollSnapMode Mode;
    float To;
  };
  // With 3 columns, item 7 ends at 350; with the margin of 10 and a window of 300, the nearest
  // position that shows it is 60. Item 9001 opens row 3000, hence 3000 * 120 = 360,000. Item 9999
  // is in the last row, where the content of 400,080 less the window stops the scroll at 399,780.
  const Case cases[] = {{"ProbeRows", 0, 4, ClosestContentsRect, 0},
                        {"ProbeRows", 0, 7, ClosestContentsRect, 60},
                        {"ProbeRows", 900, 4, ClosestContentsRect, 120},
                        {"ProbeRows", 0, 9001, TopLeft, 360'000},
                        {"ProbeRows", 0, 9999, TopLeft, 399'780},
                        {"ProbeRows", 0, 31, Center, 1110},
                        {"ProbeRows", 900, 4, Center, 0},
                        {"ProbeRows", 900, 9, StoredPosition, 333},
                        {"ProbeColumns", 0, 6, ClosestContentsRect, 0},
                        {"ProbeColumns", 0, 9, ClosestContentsRect, -400},
                        {"ProbeColumns", -900, 3, ClosestContentsRect, -220},
                        {"ProbeColumns", 0, 9001, TopLeft, -990'000},
                        {"ProbeColumns", 0, 21, Center, -1960},
                        {"ProbeColumns", -900, 5, StoredPosition, -333}};
  for (const Case& each : cases) {
    for (const float seconds : {0.0f, 0.2f}) {
      SCOPED_TRACE(std::string(each.List) + " to item " + std::to_string(each.Item));
      const auto list = ShowList(each.List, 10'000);
      // To is stored first and the list then starts again at From. Modes other than StoredPosition
      // store From over it, so they cannot arrive at To merely by reading back what was stored.
      list->ScrollTo(each.To);
      list->SetContentPosition();
      list->SetList(list->DataList(), each.From);
      if (each.Mode != StoredPosition) list->SetContentPosition();

      list->UpdateSelection(each.Item, {.Mode = each.Mode, .SnapDuration = seconds, .DelayTime = seconds / 4});
      // The target has its view at once, before a frame has run, however far off it is and even
      // when the snap is delayed.
      EXPECT_TRUE(list->FindView(each.Item));
      // The frames must outlast the longer case, 0.05 seconds of delay and 0.2 of movement.
      for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        ExpectNoGaps(*list);
      }
      EXPECT_NEAR(list->GetContentPosition(), each.To, 0.1f);
    }
  }
}

// The cell that the views copy would otherwise stand in the list as an item of nothing, its buttons live.
TEST_F(ListTest, ShowsNoCellBeforeItsFirstItems) {
  for (const char* component : {"ProbeRows", "ProbeColumns"}) {
    const auto list = ShowEmptyList(component);
    RunFrames();
    const auto shown = list->GetComponentsInChildren<ProbeCell>();
    EXPECT_TRUE(shown.IsEmpty()) << component << " shows " << shown.Count() << " cells";
    list->SetList(Range(0, 2));
    EXPECT_EQ(list->GetComponentsInChildren<ProbeCell>().Count(), 2) << component;
  }
}

TEST_F(ListTest, FollowsAViewportThatChangesSize) {
  const auto list = ShowList("ProbeRows", 100);
  list->GetRectTransform()->SetSize({1000, 900});
  RunFrames(2);
  // A width of 1000 holds four columns, as 10 + 4 * 200 + 3 * 20 = 870 fits and a fifth would not.
  // A height of 900 at a pitch of 120 shows up to eight rows, and two are spare.
  EXPECT_EQ(list->Views().Count(), 4 * (8 + 2));
  ExpectNoGaps(*list);
}

}  // namespace
}  // namespace Pumice
