#include <iostream>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/render/screen.h"
#include "tools/drive/driver.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

/// A screen that offers nothing to touch for this long is a dead end.
constexpr double LongestWithoutControls = 60;

/// Touches at random, mostly where something can be touched. The same seed repeats a run.
class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed) : _driver(driver), _random(seed) {}

  void Act() {
    if (const auto field = Keyboard::Receiver()) field->OnTextTyped(_random.Pick(_words));
    const int roll = _random.Range(0, 100);
    if (roll < 60) {
      _driver.Tap(AnyControl(), roll < 4 ? 0.8 : 0);
    } else if (roll < 70) {
      TapTwoAtOnce();
    } else if (roll < 80) {
      _driver.Tap(AnyPoint());
    } else if (roll < 94) {
      const Vector2 from = AnyPoint();
      _driver.Drag(from, AnyPoint(), 0.15, roll % 2 == 0);
    } else {
      InputFeed::PressBackKey();
    }
    // Mostly too soon for what the touch started to have finished.
    _driver.RunFor(_random.Pick(Array<double>{0.02, 0.1, 0.3, 1}));
  }

 private:
  Vector2 AnyPoint() { return Vector2{_random.Value(), _random.Value()} * Screen::Size(); }

  Vector2 AnyControl() {
    Array<Ref<GameObject>> controls;
    _driver.WaitOut(
        [&] { return (controls = ScreenView().Controls()).Any() ? "" : "a dead end: nothing can be touched"; },
        LongestWithoutControls);
    return ScreenView().PointOf(*_random.Pick(controls));
  }

  void TapTwoAtOnce() {
    const Vector2 first = AnyControl();
    InputFeed::Press(1, AnyControl());
    InputFeed::Release(1);
    _driver.Tap(first);
  }

  Driver& _driver;
  RandomSource _random;
  const Array<std::string> _words{
      "テスト", "12345", "<size=200>", "𠮷野", "abc", " ", "とてもながいなまえをいれてみるとどうなるのかな"};
};

const StepDefinition monkey("monkey TOUCHES [seed=N]", "random touches; fails on a logged error or a dead end",
                            [](Driver& driver, const Step& step) {
                              Monkey player(driver, static_cast<uint64_t>(step.NumberOption("seed", 1)));
                              for (int touch = 1; touch <= step.Number(0); ++touch) {
                                try {
                                  player.Act();
                                } catch (const StepFailure& failure) {
                                  throw StepFailure("at touch " + std::to_string(touch) + ": " + failure.what());
                                }
                              }
                            });

}  // namespace
}  // namespace Tools
