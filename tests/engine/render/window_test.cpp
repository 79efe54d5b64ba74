#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/render/window.h"

namespace Engine {
namespace {

// The tests run with the library told to draw off the screen, which is where it goes when it finds no display: a
// window asked for there is refused with a message, where the game would otherwise run unseen until it is killed.
TEST(Window, AWindowWithoutADisplayIsRefusedWithAMessage) {
  try {
    Window::Open("Velk Tessolar");
    FAIL() << "a window opened without a display";
  } catch (const InvalidOperationError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("no display"));
  }
}

}  // namespace
}  // namespace Engine
