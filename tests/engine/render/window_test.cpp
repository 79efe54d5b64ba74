#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/errors.h"
#include "engine/render/window.h"

namespace Engine {
namespace {

// With the library told to draw off the screen, which is where it goes when it finds no display, a window asked for is
// refused with a message, where the game would otherwise run unseen until it is killed. The window must be the
// process's first, so the test asks for it in a process of its own: other tests of this binary make the invisible one.
TEST(Window, AWindowWithoutADisplayIsRefusedWithAMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
          Window::Open("Velk Tessolar");
          std::fputs("a window opened without a display", stderr);
          std::exit(1);
        } catch (const InvalidOperationError& error) {
          std::fputs(error.what(), stderr);
          std::exit(0);
        }
      },
      testing::ExitedWithCode(0), "no display");
}

}  // namespace
}  // namespace Engine
