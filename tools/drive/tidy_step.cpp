#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/graphic.h"
#include "engine/render/hit_test.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_rect.h"
#include "tools/drive/driver.h"
#include "tools/drive/layout_check.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

/// Long enough for a layout to follow a new shape and for what it starts to move to come to rest.
constexpr double SettleSeconds = 0.5;
/// A layout that has come out tidy is looked at again so many times over so long.
constexpr int LooksWhileMoving = 6;
constexpr double MovingSeconds = 1.5;
/// For a list that has been moved to lay out the cells that come into view.
constexpr double ListSettleSeconds = 0.1;

/// The shapes that every layout must hold: the usual, the squarest and the widest.
constexpr std::array<Vector2Int, 3> Shapes{{{1280, 720}, {1024, 768}, {2380, 1080}}};

/// So many views of a long list are enough to see each kind of cell that it has.
constexpr int MostViewsOfAList = 12;

/// Whether the player can see and move the list, rather than a popup's shade over it.
bool CanBeScrolled(const ScrollRect& scroll) {
  const GameObject& list = *scroll.GetGameObject();
  const auto hit = HitTest(ScreenRectOf(*scroll.Viewport()).Center()).FirstOrDefault();
  return hit && (hit->GetGameObject() == &list || hit->GetGameObject()->IsChildOf(list));
}

/// The layout of every list that reaches beyond its view, seen from its start to its end a view at a time. Each list is
/// left where it was.
Array<std::string> FaultsOfScrolledLists(Driver& driver) {
  Array<std::string> faults;
  for (const auto& scroll : Scene::FindComponents<ScrollRect>()) {
    if (!scroll->IsActiveAndEnabled() || !CanBeScrolled(*scroll)) continue;
    const Vector2 start = scroll->NormalizedPosition();
    for (const int axis : {0, 1}) {
      if (axis == 0 ? !scroll->Horizontal() : !scroll->Vertical()) continue;
      const float view = axis == 0 ? scroll->Viewport()->Width() : scroll->Viewport()->Height();
      const float reach = (axis == 0 ? scroll->Content()->Width() : scroll->Content()->Height()) - view;
      if (reach <= 1 || view <= 1) continue;
      const int views = std::min(MostViewsOfAList, static_cast<int>(std::ceil(reach / view)));
      // From its start, which a list that opens at a chosen cell has not shown, to its end. The top is 1, the left 0.
      for (int step = 0; step <= views; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(views);
        Vector2 position = start;
        position[axis] = axis == 0 ? share : 1 - share;
        scroll->StopMovement();
        scroll->SetNormalizedPosition(position);
        driver.RunFor(ListSettleSeconds);
        for (const std::string& fault : CheckLayout().Faults) {
          faults.Add(fault + Format(" (with {0} scrolled {1:0}%)", scroll->GetGameObject()->Path(), share * 100));
        }
      }
    }
    scroll->StopMovement();
    scroll->SetNormalizedPosition(start);
    driver.RunFor(ListSettleSeconds);
  }
  return faults.Distinct();
}

void ExpectTidy(Driver& driver, const Step& step) {
  const Vector2Int start = Screen::NativeSize();
  Array<Vector2Int> shapes{start};
  if (step.Count() == 0) {
    for (const Vector2Int shape : Shapes)
      if (shape != start) shapes.Add(shape);
  } else if (step.Text(0) != "here") {
    throw StepFailure("expect-tidy checks this shape alone with 'here', and otherwise all three");
  }
  for (const Vector2Int shape : shapes) {
    Screen::SetNativeSize(shape);
    driver.RunFor(SettleSeconds);
    driver.WaitForInput();
    Untidiness found;
    driver.WaitOut(
        [&]() -> std::string {
          found = CheckLayout();
          // Such as while a scene changes behind a curtain.
          if (found.Texts == 0 && found.Controls == 0) return "nothing shows that could be checked";
          if (found.Faults.IsEmpty()) return {};
          return Format("at {0}x{1} the layout is untidy:\n  ", shape.x, shape.y) + Join("\n  ", found.Faults);
        },
        TimeoutOf(step));
    // What moves by itself, such as a looping clip or a carousel that turns, may be tidy only now and then. A fault
    // that lasts from one look to the next is no passing moment of an entrance.
    Array<std::string> before;
    for (int look = 0; look < LooksWhileMoving; ++look) {
      driver.RunFor(MovingSeconds / LooksWhileMoving);
      const Array<std::string> now = CheckLayout().Faults;
      if (const auto lasting = now.Where([&](const std::string& fault) { return before.Contains(fault); });
          lasting.Any()) {
        throw StepFailure(Format("at {0}x{1} the layout becomes untidy while it moves:\n  ", shape.x, shape.y) +
                          Join("\n  ", lasting));
      }
      before = now;
    }
    if (const auto faults = FaultsOfScrolledLists(driver); faults.Any()) {
      throw StepFailure(Format("at {0}x{1} a list is untidy further on:\n  ", shape.x, shape.y) + Join("\n  ", faults));
    }
    std::cout << Format("tidy at {0}x{1}: {2} texts, {3} controls", shape.x, shape.y, found.Texts, found.Controls)
              << std::endl;
  }
  if (start != Screen::NativeSize()) {
    Screen::SetNativeSize(start);
    driver.RunFor(SettleSeconds);
  }
}

const StepDefinition expectTidy(
    "expect-tidy [here] [timeout=SECONDS]",
    "soon every text fits its box and what it is on, none is under 22, off the screen or cut by a mask, no two texts "
    "or controls overlap, no list runs under a control and no control takes touches under a shade, and it stays so "
    "while things move and in every list scrolled to its end; at 1280x720, 1024x768 and 2380x1080 unless 'here'",
    &ExpectTidy);

}  // namespace
}  // namespace Tools
