/*
 * Provides the fixture for tests that need a user interface on a screen of known size. Show
 * replaces the whole scene with new XML and runs a frame, after which Get, Middle and Box find
 * elements by name, and Tap and Swipe send touches to them.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/render/hit_test.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "tests/support/frames.h"

namespace Engine {

/// Shows XML on a canvas whose units are screen pixels, and touches it.
class UiTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    _formerSize = Screen::NativeSize();
    Screen::SetNativeSize({1920, 1080});
  }
  void TearDown() override {
    // Ends a touch that a test left down, so the next one doesn't inherit it.
    InputFeed::CancelTouches();
    Screen::SetNativeSize(_formerSize);
    SceneTest::TearDown();
  }

  void Show(const std::string& xml) {
    // Clears the former scene first, so Show may be called repeatedly within a test. References
    // taken from an earlier Show must be fetched again.
    Scene::UnloadAll();
    _root = Instantiate(Resources::Build("<Template><Canvas>" + xml + "</Canvas></Template>"));
    RunFrames();
  }
  template <class T = RectTransform>
  Ref<T> Get(std::string_view name) const {
    return _root->FindDescendant(name)->GetComponent<T>();
  }
  Vector2 Middle(std::string_view name) const { return ScreenRectOf(*Get(name)).Center(); }
  /// "left top width height", from the screen's top left corner.
  std::string Box(std::string_view name) const {
    const Rect box = ScreenRectOf(*Get(name));
    std::string text;
    // Screen rects are measured from the bottom, so the top is 1080 less the upper edge. This
    // holds just while the screen is 1080 high.
    for (const float number : {box.x, 1080 - box.YMax(), box.width, box.height}) {
      text += (text.empty() ? "" : " ") + std::to_string(std::lround(number));
    }
    return text;
  }

  void Tap(std::string_view name) { Swipe(Middle(name), {}, 0); }
  /// Lifts while moving.
  void Swipe(Vector2 from, Vector2 step, int frames) {
    InputFeed::Press(0, from);
    // Press, moves and release fall in separate frames, so controls see each on its own.
    RunFrames();
    for (int frame = 0; frame < frames; ++frame) {
      InputFeed::Move(0, from += step);
      RunFrames();
    }
    InputFeed::Release(0);
    RunFrames();
  }

 private:
  Ref<GameObject> _root;
  Vector2Int _formerSize;
};

}  // namespace Engine
