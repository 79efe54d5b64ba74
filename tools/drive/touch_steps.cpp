/*
 * Gives scripts a player's hands: fingers, wheel, typing, keys, links and leaving the app. Steps
 * with a TARGET resolve it through `Reach` and then feed input through the driver or `InputFeed`;
 * steps that type wait for the receiver of the field being edited. After feeding input directly, a
 * step runs at least a frame, so that the game can take it in before the next step. `press`,
 * `move` and `release` go by a finger number and leave the finger's state standing between steps.
 */
#include "engine/app/application.h"
#include "engine/async/main_thread.h"
#include "engine/async/time.h"
#include "engine/core/strings.h"
#include "engine/device/incoming_links.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/render/hit_test.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "tools/drive/driver.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

Vector2 Reach(Driver& driver, const Step& step) { return driver.Reach(Target::Of(step, 0), TimeoutOf(step)); }

/// Where the second word points, covered or not, or else `by=` away from `from`.
Vector2 Destination(const Step& step, Vector2 from) {
  // `by=` wins over a second word. With neither, `At(1)` below throws a `StepFailure`.
  if (const auto by = step.Option("by")) {
    const auto offset = Target{*by}.AsPoint();
    if (!offset) throw StepFailure("by= takes shares of the screen, such as 0,-0.3");
    // `AsPoint` gives a place, not a distance. Taking away the corner at `Screen::Size().y`, where
    // 0,0 lies, leaves how far to move, so that `by=0,0` stays at `from`.
    return from + *offset - Vector2{0, Screen::Size().y};
  }
  const Target target{step.At(1)};
  if (const auto point = target.AsPoint()) return *point;
  // One look without waiting: the destination must already be showing.
  const ScreenView view;
  const auto found = view.Find(target);
  if (found.IsEmpty()) throw StepFailure(target.Describe() + " is not on the screen");
  return view.PointOf(*found.First());
}

Ref<ITextReceiver> AwaitKeyboard(Driver& driver) {
  // Two seconds are fixed here, as the typing steps take no `timeout=`.
  driver.WaitOut([] { return Keyboard::Receiver() ? "" : "no text field is being edited"; }, 2);
  return Keyboard::Receiver();
}

// Without `finger=` the number is 0, so a plain `press`, `move` and `release` speak of the same
// finger. A fraction is cut off: 1.9 is 1.
int FingerOf(const Step& step) { return static_cast<int>(step.NumberOption("finger", 0)); }

const StepDefinition tap("tap TARGET", "waits until it can be touched, then taps it",
                         [](Driver& driver, const Step& step) { driver.Tap(Reach(driver, step)); });

/// The middle of the first character of a shown text's link whose value holds `part`, on the screen.
std::optional<Vector2> LinkPlace(const std::string& part) {
  const ScreenView view;
  for (const VisibleGraphic& shown : view.Graphics()) {
    const auto text = shown.Graphic.As<Text>();
    if (!text) continue;
    const TextLayout& layout = text->Typeset();
    // Centres of the link's characters, in the text's own coordinates and in layout order. With 7
    // of them, 7 / 2 = 3 picks the fourth; the first text with a match ends the search.
    Array<Vector2> places;
    for (const PlacedCharacter& character : layout.Characters) {
      if (character.Line < 0) continue;
      // Layout bounds start from the text's top left corner, while `LinkAt` is asked in the text's
      // own coordinates.
      const Vector2 local = text->TopLeft() + layout.BoundsOf(character).Center();
      const auto link = text->LinkAt(local);
      if (link && Contains(*link, part)) places.Add(local);
    }
    // The middle of its words, well inside the link.
    if (places.Any()) return LocalToScreenPoint(*text->GetRectTransform(), places[places.Count() / 2]);
  }
  return std::nullopt;
}

const StepDefinition tapLink(
    "tap-link TEXT", "taps the link in a shown text whose address holds TEXT, such as /site, once it stands still",
    [](Driver& driver, const Step& step) {
      std::optional<Vector2> place;
      std::optional<Vector2> before;
      driver.WaitOut(
          [&]() -> std::string {
            // Moves the last look's place to `before` and stores the new one. Two looks running
            // must agree exactly: places at heights 40, 44, 44 pass at the third. The first look
            // cannot pass, and a look that finds no link starts the comparison anew.
            before = std::exchange(place, LinkPlace(step.Text(0)));
            if (!place) return "no text shows a link to " + step.Text(0);
            return before && *before == *place ? "" : "the link to " + step.Text(0) + " is still moving";
          },
          TimeoutOf(step));
      driver.Tap(*place);
    });

const StepDefinition hold("hold TARGET [SECONDS]", "a long press", [](Driver& driver, const Step& step) {
  driver.Tap(Reach(driver, step), step.Number(1, 0.8));
});

const StepDefinition drag("drag TARGET [TO] [by=X,Y] [seconds=N]", "drags, and rests before lifting",
                          [](Driver& driver, const Step& step) {
                            // `Reach` comes first because it may wait; the destination is looked
                            // up afterwards, on the screen as it is then.
                            const Vector2 from = Reach(driver, step);
                            driver.Drag(from, Destination(step, from), step.NumberOption("seconds", 0.3), false);
                          });

const StepDefinition flick("flick TARGET [TO] [by=X,Y] [seconds=N]", "drags, and lifts while moving",
                           [](Driver& driver, const Step& step) {
                             const Vector2 from = Reach(driver, step);
                             // Differs from `drag` in the shorter default, 0.12 against 0.3, and
                             // in the last argument, which lifts the finger while it moves.
                             driver.Drag(from, Destination(step, from), step.NumberOption("seconds", 0.12), true);
                           });

const StepDefinition press("press TARGET [finger=N]", "puts a finger down", [](Driver& driver, const Step& step) {
  // The finger stays down after this step, until `release` names the same number.
  InputFeed::Press(FingerOf(step), Reach(driver, step));
  driver.RunFrame();
});

const StepDefinition move("move TARGET [finger=N]", "moves a finger that is down",
                          [](Driver& driver, const Step& step) {
                            InputFeed::Move(FingerOf(step), Reach(driver, step));
                            driver.RunFrame();
                          });

const StepDefinition release("release [finger=N]", "lifts a finger", [](Driver& driver, const Step& step) {
  InputFeed::Release(FingerOf(step));
  driver.RunFrame();
});

const StepDefinition scroll("scroll TARGET [NOTCHES] [until=WHAT]", "turns the wheel down (up if negative) over it",
                            [](Driver& driver, const Step& step) {
                              constexpr int MostTurns = 300;
                              const Vector2 point = Reach(driver, step);
                              const auto until = step.Option("until");
                              // Without `until=` the condition holds for turn 0 alone, so the
                              // wheel turns once. With it, the view is looked at before each turn,
                              // and a thing already in view takes no turn.
                              for (int turn = 0; until ? ScreenView().Find({*until}).IsEmpty() : turn == 0; ++turn) {
                                // 300 turns of 0.3 s are about 90 s of play before giving up.
                                if (turn == MostTurns)
                                  throw StepFailure(Target{*until}.Describe() + " never came into view");
                                // The sign is turned round: `2` notches give -2, which scrolls
                                // down, and `-1` gives 1, up.
                                InputFeed::TurnWheel(point, {0, -static_cast<float>(step.Number(1, 1))});
                                driver.RunFor(0.3);
                              }
                            });

const StepDefinition type("type TEXT", "replaces the text of the field being edited",
                          [](Driver& driver, const Step& step) {
                            const auto field = AwaitKeyboard(driver);
                            // Selecting all first is what makes the typed text replace the old
                            // rather than join it.
                            field->OnEditKey(EditKey::SelectAll, false);
                            field->OnTextTyped(step.Text(0));
                            driver.RunFrame();
                          });

const StepDefinition compose("compose TEXT", "leaves text unconfirmed in the input method",
                             [](Driver& driver, const Step& step) {
                               AwaitKeyboard(driver)->OnTextComposed(step.Text(0));
                               driver.RunFrame();
                             });

const StepDefinition enter("enter", "presses Enter in the field being edited", [](Driver& driver, const Step&) {
  AwaitKeyboard(driver)->OnEditKey(EditKey::Enter, false);
  driver.RunFrame();
});

const StepDefinition key("key NAME [SECONDS]", "presses a key that stands in for a finger",
                         [](Driver& driver, const Step& step) {
                           InputFeed::SetKey(step.Text(0), true);
                           driver.RunFor(step.Number(1, 0.05));
                           InputFeed::SetKey(step.Text(0), false);
                           // The key went up after the last frame run, so one more lets the game
                           // see it.
                           driver.RunFrame();
                         });

const StepDefinition back("back [SECONDS]",
                          "presses the back key, once input is not blocked; given seconds, at every frame for that "
                          "long, blocked or not, while answers and files are held back, as an impatient player on a "
                          "slow network does",
                          [](Driver& driver, const Step& step) {
                            if (step.Count() > 0) {
                              // Held for its lifetime alone: answers and files wait until it goes
                              // out of scope at the `return`.
                              const Disposable lag = MainThread::HoldPosts();
                              // Unscaled time keeps the length true when the game slows or stops
                              // its own clock.
                              const double end = Time::UnscaledNow() + step.Number(0);
                              while (!Time::HasReached(end, Clock::Unscaled)) {
                                InputFeed::PressBackKey();
                                driver.RunFrame();
                              }
                              return;
                            }
                            driver.WaitForInput();
                            InputFeed::PressBackKey();
                            driver.RunFrame();
                            driver.RunFrame();
                          });

const StepDefinition stall("stall SECONDS",
                           "lets that long pass while answers and files are held back, as a network that has stalled "
                           "does; they arrive afterwards",
                           [](Driver& driver, const Step& step) {
                             // Must live to the end of the step; a temporary would let the posts
                             // go before `RunFor` starts.
                             const Disposable lag = MainThread::HoldPosts();
                             driver.RunFor(step.Number(0));
                           });

const StepDefinition background("background [SECONDS]", "leaves the app and comes back",
                                [](Driver& driver, const Step& step) {
                                  Application::SetFocused(false);
                                  // Frames go on while the app is out of focus, for 1 s unless
                                  // told otherwise.
                                  driver.RunFor(step.Number(0, 1));
                                  Application::SetFocused(true);
                                  driver.RunFrame();
                                });

const StepDefinition link("link URL", "opens a link into the app", [](Driver& driver, const Step& step) {
  IncomingLinks::Activate(step.Text(0));
  driver.RunFrame();
});

}  // namespace
}  // namespace Tools
