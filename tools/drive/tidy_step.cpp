#include <array>
#include <iostream>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "tools/drive/driver.h"
#include "tools/drive/layout_check.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

/// Long enough for a layout to follow a new shape and for what it starts to move to come to rest.
constexpr double SettleSeconds = 0.5;

/// The shapes that every layout must hold: the usual, the squarest and the widest.
constexpr std::array<Vector2Int, 3> Shapes{{{1280, 720}, {1024, 768}, {2380, 1080}}};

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
    "soon every text fits its box and what it is on, none is under 22 or off the screen, no two texts or controls "
    "overlap and no list runs under a control; at 1280x720, 1024x768 and 2380x1080 unless 'here'",
    &ExpectTidy);

}  // namespace
}  // namespace Tools
