/*
 * Defines the steps that look at the screen: they check objects, wait for them, print them, take
 * shots and resize the window. Most checks hand Driver::WaitOut a function that returns what is
 * still wrong, or an empty string once all is well. Such a function builds a new ScreenView at
 * each call, so it judges the screen as it is then and not as it was when the step began. Expect
 * does this for both `expect` and `wait`, with Mismatch comparing a single object. `untouched`
 * works the other way round and fails at the first frame that shows something wrong.
 */
#include <iostream>
#include <optional>

#include "engine/async/time.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/icon.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "pumice/input/input_block_controller.h"
#include "tools/drive/driver.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

/// How the object differs from what the step expects of it; empty when it does not.
std::string Mismatch(const ScreenView& view, const GameObject& object, const Step& step) {
  // The checks run in this order and the first difference is returned, so an object has to pass
  // all that the step asks for. The text has to match as a whole, not in part.
  if (const auto text = step.Option("text"); text && view.TextOf(object) != text->Text) {
    return "reads \"" + view.TextOf(object) + '"';
  }
  if (const auto size = step.Option("size"); size && object.RectTransformOrNull()) {
    const auto rect = object.GetRectTransform();
    // Sizes are compared as text in whole units: a width of 99.6 and a height of 40.2 read as
    // "100x40".
    const std::string own = Format("{0:0}x{1:0}", rect->Width(), rect->Height());
    if (own != size->Text) return "is " + own + " in its own units";
  }
  if (const auto picture = step.Option("picture")) {
    // A picture is named after the file that it was read from.
    const auto graphic = object.GetComponent<PictureGraphic>();
    if (!graphic) return "is no picture";
    const auto texture = graphic->ShownTexture();
    // A graphic can be there before its picture has come, so this is told apart from showing the
    // wrong one.
    if (!texture) return "shows no picture";
    // Part of the name is enough, unlike with texts.
    if (!Contains(texture->Name, picture->Text)) return "shows \"" + texture->Name + '"';
  }
  if (const auto lines = step.Option("lines")) {
    const auto text = object.GetComponent<Text>();
    if (!text) return "is no text";
    const auto count = text->Typeset().Lines.size();
    // The count is that of the typeset lines, so a line that wraps counts as two even where the
    // string has no break.
    if (std::to_string(count) != lines->Text) return Format("lies on {0} lines", count);
  }
  // Word 0 is the target and word 1 the state. Without a state the options alone decide.
  if (step.Count() < 2) return {};
  const std::string& state = step.Text(1);
  if (state == "on" || state == "off") {
    // The toggle is looked for up through the parents, so a step may name the label inside a
    // toggle instead of the toggle itself.
    const auto toggle = object.GetComponentInParent<Toggle>();
    return !toggle ? "is no toggle" : toggle->IsOn() == (state == "on") ? "" : "is not " + state;
  }
  if (state == "enabled" || state == "disabled") {
    // Found through the parents like a toggle, so a button can be named by its caption.
    const auto control = object.GetComponentInParent<Selectable>();
    return !control ? "is no control" : control->IsInteractable() == (state == "enabled") ? "" : "is not " + state;
  }
  if (state == "mirrored" || state == "unmirrored") {
    // Drawn mirrored when its own right points left on the screen, whatever turned or flipped it.
    const Transform& transform = *object.GetTransform();
    // Compares where the object's origin and the point one unit to its right end up. With the
    // origin at x 300 and a horizontal scale of -1, the point lands at 299 and the object is
    // mirrored; a second flip on a parent brings it to 301 again.
    const bool mirrored = transform.TransformPoint({1, 0, 0}).x < transform.TransformPoint({0, 0, 0}).x;
    return mirrored == (state == "mirrored") ? "" : "is not " + state;
  }
  if (state == "whole") {
    // A line in a marquee runs past its box and scrolls, or rests cut short by an ellipsis; whole asks that it need
    // do neither: the line fits its box and the window of the mask around it.
    const auto text = object.GetComponent<Text>();
    if (!text) return "is no text";
    float room = text->Area().width;
    // Only the nearest mask above the text counts, and it can narrow the room but not widen it.
    for (const GameObject* parent = object.ParentOrNull(); parent; parent = parent->ParentOrNull()) {
      if (!parent->GetComponent<Mask>()) continue;
      room = std::min(room, parent->GetRectTransform()->Width());
      break;
    }
    const float needs = text->PreferredWidth();
    // Half a unit of slack absorbs rounding: in a room of 200 a line that needs 200.4 passes and
    // one that needs 201 does not.
    return needs <= room + 0.5f ? "" : Format("needs {0:0} units across and has {1:0}", needs, room);
  }
  // Thrown and not returned, because an unknown word is a mistake in the step and not an obstacle
  // that waiting could clear.
  throw StepFailure("a state is on, off, enabled, disabled, mirrored, unmirrored or whole");
}

void Expect(Driver& driver, const Step& step, double timeout) {
  const Target target = Target::Of(step, 0);
  const auto obstacle = [&]() -> std::string {
    const ScreenView view;
    const auto found = view.Find(target);
    if (found.IsEmpty()) return target.Describe() + " is not on the screen";
    // One matching object is enough when the target fits several, such as the cells of a list.
    if (found.Any([&](const auto& object) { return Mismatch(view, *object, step).empty(); })) return {};
    // When none matches, the complaint describes the first one found, which need not be the one
    // that the step had in mind.
    return target.Describe() + " " + Mismatch(view, *found.First(), step);
  };
  // The step's own `timeout` goes before the caller's.
  driver.WaitOut(obstacle, step.NumberOption("timeout", timeout));
}

// Without a `timeout` this waits for the driver's default time, where `wait` allows 60 seconds for
// the same check.
const StepDefinition expect("expect TARGET [STATE] [text=TEXT] [size=WxH] [lines=N] [picture=WORDS]",
                            "it shows soon; a state is on, off, enabled, disabled, mirrored or unmirrored (drawn "
                            "left to right or the other way), or whole (a text that fits its box, with no need to "
                            "scroll); a size is its own, before any "
                            "scale of it or its parents; lines count those that a text is drawn on; a picture is "
                            "one whose file's name holds those words",
                            [](Driver& driver, const Step& step) { Expect(driver, step, Driver::DefaultTimeout); });

/// The number that a text shows, its digits read apart from the commas and words around them; none without digits.
std::optional<long long> NumberIn(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    // Everything but digits is dropped and the rest run together: "1,234 pts" gives 1234, and
    // "12/30" gives 1230. A minus sign or a decimal point leaves no trace.
    if (c >= '0' && c <= '9') digits += c;
  }
  // Eighteen digits fit a long long whatever they are, so std::stoll cannot run out of range here.
  // Longer runs count as no number.
  return digits.empty() || digits.size() > 18 ? std::nullopt : std::optional(std::stoll(digits));
}

const StepDefinition expectSum("expect-sum TARGET PARTS [timeout=SECONDS]",
                               "the number that TARGET shows is soon the sum of the numbers that every PARTS on the "
                               "screen shows, such as a total beside the scores that it adds up",
                               [](Driver& driver, const Step& step) {
                                 const Target total = Target::Of(step, 0);
                                 const Target parts = Target::Of(step, 1);
                                 driver.WaitOut(
                                     [&]() -> std::string {
                                       // One view serves both the total and its parts, so the two
                                       // are read from the same moment even while the numbers are
                                       // still counting up.
                                       const ScreenView view;
                                       const auto found = view.Find(total);
                                       const auto terms = view.Find(parts);
                                       if (found.IsEmpty()) return total.Describe() + " is not on the screen";
                                       if (terms.IsEmpty()) return parts.Describe() + " is not on the screen";
                                       long long sum = 0;
                                       Array<std::string> read;
                                       for (const auto& term : terms) {
                                         const auto number = NumberIn(view.TextOf(*term));
                                         // A part without a number holds the step up instead of
                                         // counting as 0, since its text may not have been filled
                                         // in yet.
                                         if (!number) return parts.Describe() + " reads \"" + view.TextOf(*term) + '"';
                                         sum += *number;
                                         // Kept for the message, which shows the terms as "1200 +
                                         // 300" beside their sum.
                                         read.Add(std::to_string(*number));
                                       }
                                       const std::string shown = view.TextOf(*found.First());
                                       // A total without digits gives an empty optional, which
                                       // equals no sum, not even 0. With parts of 1,200 and 300
                                       // the total has to read 1500, with or without a comma.
                                       if (NumberIn(shown) == sum) return {};
                                       return Format("{0} reads \"{1}\" where {2} sum to {3} ({4})", total.Describe(),
                                                     shown, parts.Describe(), sum, Join(" + ", read));
                                     },
                                     TimeoutOf(step));
                               });

const StepDefinition expectAbove("expect-above TARGET NUMBER [timeout=SECONDS]",
                                 "every TARGET on the screen soon shows a number above NUMBER, such as each member's "
                                 "score and combo after a room's live",
                                 [](Driver& driver, const Step& step) {
                                   const Target target = Target::Of(step, 0);
                                   const double least = step.Number(1);
                                   driver.WaitOut(
                                       [&]() -> std::string {
                                         const ScreenView view;
                                         const auto found = view.Find(target);
                                         if (found.IsEmpty()) return target.Describe() + " is not on the screen";
                                         // Every match has to pass, unlike in `expect`, where one
                                         // is enough. The first that does not is the one reported.
                                         for (const auto& object : found) {
                                           const std::string shown = view.TextOf(*object);
                                           const auto number = NumberIn(shown);
                                           // The bound itself fails: with NUMBER 0 a text of "0"
                                           // keeps the step waiting and "1" passes. The test for a
                                           // missing number comes first, as it guards the reading
                                           // of its value.
                                           if (!number || static_cast<double>(*number) <= least)
                                             return target.Describe() + " reads \"" + shown + '"';
                                         }
                                         return {};
                                       },
                                       TimeoutOf(step));
                                 });

/// Whether a graphic draws a picture of something: a picture that has come, a glyph of the icon font or a drawn shape,
/// where a plain frame or a count beside it draws none.
bool IsPicture(const Ref<Graphic>& graphic) {
  // A RawImage is settled here by its texture or its material, either of which will do.
  if (const auto picture = graphic.As<RawImage>()) return picture->GetTexture() || picture->GetMaterial();
  // An Image without a sprite is a plain filled box, so it does not count.
  if (const auto image = graphic.As<Image>()) return static_cast<bool>(image->GetSprite());
  // What is left counts only if it is an Icon, so a Text such as a count beside a picture gives
  // false.
  return static_cast<bool>(graphic.As<Icon>());
}

const StepDefinition expectPictured(
    "expect-pictured TARGET [timeout=SECONDS]",
    "every TARGET on the screen soon shows a picture within it (one that has come, a glyph of the icon font or a drawn "
    "shape), not only its frame, such as each reward icon of a list",
    [](Driver& driver, const Step& step) {
      const Target target = Target::Of(step, 0);
      driver.WaitOut(
          [&]() -> std::string {
            const ScreenView view;
            const auto found = view.Find(target);
            if (found.IsEmpty()) return target.Describe() + " is not on the screen";
            Array<std::string> bare;
            for (const auto& object : found) {
              // Searches the graphics that the view holds as visible, so a picture that is there
              // but not shown does not help its target.
              const bool pictured = view.Graphics().Any([&](const VisibleGraphic& shown) {
                return shown.Graphic->GetGameObject()->IsChildOf(*object) && IsPicture(shown.Graphic);
              });
              // All the bare ones are gathered before anything is returned, so that the message
              // names each by its path, as in "2 of 12".
              if (!pictured) bare.Add(object->Path());
            }
            if (bare.IsEmpty()) return {};
            return Format("{0} of {1} {2} show no picture: {3}", bare.Count(), found.Count(), target.Describe(),
                          Join(", ", bare));
          },
          TimeoutOf(step));
    });

const StepDefinition wait("wait TARGET|SECONDS", "lets time pass, or waits up to a minute for it to show",
                          [](Driver& driver, const Step& step) {
                            // A number lets that many seconds pass and checks nothing.
                            if (step.IsNumber(0)) return driver.RunFor(step.Number(0));
                            // Goes through the same check as `expect`, so a state and the options
                            // work here too.
                            Expect(driver, step, 60);
                          });

const StepDefinition gone(
    "gone TARGET", "it is not, or soon no longer, on the screen", [](Driver& driver, const Step& step) {
      const Target target = Target::Of(step, 0);
      // Passes at the first look if the target is absent, whether it has gone or has not yet come.
      // To see something leave, a step has to find it there first.
      driver.WaitOut(
          [&] { return ScreenView().Find(target).IsEmpty() ? "" : target.Describe() + " is still on the screen"; },
          TimeoutOf(step));
    });

/// What shows the player that the game is busy with something: the connecting overlay, or touches that go nowhere.
std::string Busy() {
  const auto connecting = GameObject::Find("ConnectingCanvas");
  // The overlay's object may exist while nothing is shown, so its canvas has to be enabled as
  // well.
  if (connecting && connecting->GetComponent<Canvas>()->IsEnabled()) return "the connecting overlay shows";
  return Pumice::InputBlockController::IsBlocking() ? "input is blocked" : "";
}

const StepDefinition untouched("untouched SECONDS",
                               "lets time pass without a touch, and fails at the first frame that shows the connecting "
                               "overlay or blocks input, as nothing that the player did not ask for may",
                               [](Driver& driver, const Step& step) {
                                 // Measured on the unscaled clock, so a game that slows or stops
                                 // its time does not stretch the step.
                                 const double end = Time::UnscaledNow() + step.Number(0);
                                 while (!Time::HasReached(end, Clock::Unscaled)) {
                                   // The frame runs before the look, so what is judged is the
                                   // state that this frame left behind.
                                   driver.RunFrame();
                                   if (const std::string busy = Busy(); !busy.empty()) {
                                     throw StepFailure(Format("after {0:0.0} s {1}",
                                                              step.Number(0) - (end - Time::UnscaledNow()), busy));
                                   }
                                 }
                               });

const StepDefinition shot("shot FILE [after=SECONDS] [check=no]",
                          "a screenshot 0.5 s from now; fails on flawed text or pictures",
                          [](Driver& driver, const Step& step) {
                            driver.RunFor(step.NumberOption("after", 0.5));
                            // The presence of `check` is what chooses the plain shot; its word is
                            // not read.
                            if (step.Option("check")) {
                              std::cout << "shot " << driver.Shoot(step.Text(0)).string() << std::endl;
                            } else {
                              // The shot's waiting is done by running frames. In `perform` the
                              // same call is given a function that plays on meanwhile.
                              driver.ShootChecked(step.Text(0), [&](double seconds) { driver.RunFor(seconds); });
                            }
                          });

const StepDefinition drawFrames("draw-frames",
                                "from here on draws every frame as a window would, so that each shot is what a "
                                "player would see, and fails where that differs from the screen drawn anew",
                                [](Driver&, const Step&) { Rendering::DrawEveryFrame(true); });

const StepDefinition tree("tree [TARGET]", "prints the active objects with their sizes", [](Driver&, const Step& step) {
  const ScreenView view;
  // Takes the target through FindActive, where the checks above use Find. Without a target it
  // prints the roots of all scenes.
  for (const auto& root : step.Count() > 0 ? view.FindActive(Target::Of(step, 0)) : Scene::AllRoots())
    std::cout << view.Tree(*root);
});

const StepDefinition look("look", "prints the visible texts and controls",
                          [](Driver&, const Step&) { std::cout << ScreenView().Summary(); });

const StepDefinition screen("screen WIDTH|back [HEIGHT]",
                            "resizes the window, which starts at 1280 720 or the shape of --screen; back returns it to "
                            "the shape before the last resize",
                            [](Driver& driver, const Step& step) {
                              // Static, so that the shape outlives this step and a later `screen
                              // back` can return to it.
                              static std::optional<decltype(Screen::NativeSize())> former;
                              if (step.Text(0) == "back") {
                                if (!former) throw StepFailure("the window has not been resized");
                                // Taking the shape also empties it, so a second `back` in a row
                                // fails instead of setting the same shape again.
                                Screen::SetNativeSize(*std::exchange(former, std::nullopt));
                              } else {
                                // Read before the resize, and it replaces what was kept: after
                                // 1280 720, 800 600 and 1000 500, `back` gives 800 600.
                                former = Screen::NativeSize();
                                Screen::SetNativeSize(
                                    {static_cast<int>(step.Number(0)), static_cast<int>(step.Number(1))});
                              }
                              // One frame runs at the new size before the next step looks at the
                              // screen.
                              driver.RunFrame();
                            });

const StepDefinition allowErrors("allow-errors COUNT", "the next logged errors are expected",
                                 [](Driver& driver, const Step& step) {
                                   driver.AllowErrors(static_cast<int>(step.Number(0)));
                                 });

}  // namespace
}  // namespace Tools
