/*
 * Answers what a script can find, read and touch on the screen in one frame. The constructor takes
 * a snapshot of the visible graphics in drawing order, and positions, depths and texts are read
 * from it, so a view goes stale once the game runs on. A search narrows the active objects by
 * scope, by name or words and by visibility, sorts them in reading order and then picks the nth.
 * Obstacle and TouchPointOf also ask the event system what a touch would reach, so they belong in
 * the same frame as the snapshot.
 */
#include "tools/drive/screen_view.h"

#include "engine/core/format.h"
#include "engine/core/set.h"
#include "engine/core/strings.h"
#include "engine/movie/movie_view.h"
#include "engine/render/mask.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace Tools {
namespace {

using Objects = Array<Ref<GameObject>>;

/// Fainter than this is as good as hidden.
constexpr float LeastAlpha = 0.05f;

// Line breaks are escaped so that a text keeps to one line of a message or tree.
std::string Quote(const std::string& text) { return '"' + Replace(text, "\n", "\\n") + '"'; }

// "Cell" matches "Cell" and "Cell(Clone)" but not "Cell2". Failing that, the classes of the
// components are tried up through their bases, so the name of a base class finds objects that
// carry a derived one.
bool IsCalled(const GameObject& object, const std::string& name) {
  const std::string_view own = object.Name();
  if (own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(Clone)")) return true;
  for (const auto& component : object.Components()) {
    for (const Type* type = &component->GetType(); type; type = type->BaseType()) {
      if (type->Name() == name) return true;
    }
  }
  return false;
}

bool IsBelowAny(const GameObject& object, const Objects& ancestors) {
  return ancestors.Any([&](const Ref<GameObject>& ancestor) { return object.IsChildOf(*ancestor); });
}

// For "List/Cell", the first round keeps what is called List and the second keeps what is called
// Cell below one of those, however many levels lie between. Each round filters the same
// candidates, so within an `in=` scope the first name must lie in the scope too.
Objects Called(const std::string& path, const Objects& candidates) {
  Objects found = candidates;
  for (bool isFirst = true; const std::string& name : Split(path, '/')) {
    const Objects above = std::exchange(found, {});
    found = candidates.Where(
        [&](const auto& object) { return IsCalled(*object, name) && (isFirst || IsBelowAny(*object, above)); });
    isFirst = false;
  }
  return found;
}

// Line breaks are dropped from both sides without a space in their place, so a text shown as
// "Live" above "Start" is found by "LiveStart".
Objects Reading(const std::string& words, const Objects& candidates) {
  Objects equal, containing;
  for (const auto& object : candidates) {
    const auto text = object->GetComponent<Text>();
    if (!text || !text->IsEnabled()) continue;
    const std::string shown = Replace(text->PlainText(), "\n", "");
    const std::string wanted = Replace(words, "\n", "");
    if (Contains(shown, wanted)) (shown == wanted ? equal : containing).Add(object);
  }
  return equal.Any() ? equal : containing;
}

// Empty when the text is fine. A missing glyph is reported ahead of a bad fit, so a text gives one
// flaw at a time.
std::string TextFlaw(const Text& text) {
  if (const std::string missing = text.MissingCharacters(); !missing.empty()) return "has no glyph for " + missing;
  // Directly inside a mask, as in a marquee or a text field, sticking out is the point.
  const GameObject* parent = text.GetGameObject()->ParentOrNull();
  if (!text.SticksOut() || (parent && parent->GetComponent<Mask>())) return {};
  return Format("needs {0:0}x{1:0} and has {2:0}x{3:0}", text.Typeset().Size.x, text.Typeset().Size.y,
                text.Area().width, text.Area().height);
}

}  // namespace

Target Target::Of(const Step& step, int index) {
  return {step.At(index), step.Option("in"), static_cast<int>(step.NumberOption("nth", 0))};
}

// On a screen of 1000x800, "0.5,0.25" gives (500, 600): shares count down from the top, while the
// screen's y grows upwards. A quoted word is not taken as a point, so a shown text such as "1,2"
// can still be searched for.
std::optional<Vector2> Target::AsPoint() const {
  const auto parts = Split(What.Text, ',');
  if (What.Quoted || parts.Count() != 2) return std::nullopt;
  const auto x = TryParseFloat(parts[0]);
  const auto y = TryParseFloat(parts[1]);
  if (!x || !y) return std::nullopt;
  return Vector2{*x, 1 - *y} * Screen::Size();
}

std::string Target::Describe() const {
  return (What.Quoted ? Quote(What.Text) : What.Text) + (Within ? " in " + Target{*Within}.Describe() : "");
}

// A text is also dropped when its own alpha is too low. A picture is not, which is why Flaws tests
// a picture's own alpha again.
ScreenView::ScreenView() {
  _graphics = VisibleGraphics().Where([](const VisibleGraphic& shown) {
    const bool isClearText = shown.Graphic.Is<Text>() && shown.Graphic->Alpha() < LeastAlpha;
    return shown.Alpha >= LeastAlpha && !isClearText;
  });
}

Objects ScreenView::Search(const Target& target, bool mustShow) const {
  // A script asks for several things in one frame, and a step asks again every frame that it waits.
  if (!_objects) {
    // Gathered once and kept as long as the view, so objects made later are not found by it.
    _objects = Scene::FindComponents<Transform>().Select([](const auto& each) { return Ref(each->GetGameObject()); });
  }
  Objects candidates = *_objects;
  if (target.Within) {
    // A text stands for the nearest thing around it that also holds the target, such as its row of a list.
    Objects scopes = Search({*target.Within}, mustShow);
    // With `in="Song A"` and the target Play, the scope climbs from the text that reads Song A,
    // parent by parent, until a Play lies below it. Without a match it stops at the root. A scope
    // given by name stays where it is. Neither inner search has a scope, so the recursion ends
    // there.
    const Objects all = Search({target.What}, mustShow);
    for (auto& scope : scopes) {
      const auto holdsTarget = [&](const Ref<GameObject>& object) { return object->IsChildOf(*scope); };
      while (target.Within->Quoted && scope->Parent() && !all.Any(holdsTarget)) scope = scope->Parent();
    }
    candidates = candidates.Where([&](const auto& object) { return IsBelowAny(*object, scopes); });
  }
  if (mustShow && target.What.Quoted) {
    // Hidden texts must go before Reading runs: it drops partial matches once one is equal, so a
    // hidden equal text would otherwise push out a visible one that contains the words.
    const auto shown =
        _graphics.Select([](const VisibleGraphic& each) { return each.Graphic->GetGameObject(); }).ToSet();
    candidates = candidates.Where([&](const auto& object) { return shown.Contains(object.Get()); });
  }
  Objects found = (target.What.Quoted ? Reading : Called)(target.What.Text, candidates);
  if (mustShow) found = found.Where([this](const auto& object) { return Shows(*object); });
  // Heights are rounded to rows of 8 so that slight offsets do not break reading order. Points
  // (300, 402) and (100, 398) both round to row 50, so the one at x 100 comes first. The minus
  // sign puts higher rows first.
  found = found.OrderBy([this](const Ref<GameObject>& object) {
    const Vector2 point = PointOf(*object);
    return std::pair(-std::lround(point.y / 8), point.x);
  });
  if (target.Nth > 0) return found.Slice(target.Nth - 1, 1);
  // Counted back from the last, for a list whose length changes from day to day.
  if (target.Nth < 0) return found.Count() + target.Nth >= 0 ? found.Slice(found.Count() + target.Nth, 1) : Objects();
  return found;
}

// An object without a graphic on or below it has nothing that could be hidden, so it counts as
// showing.
bool ScreenView::Shows(const GameObject& object) const {
  return DepthOf(object) >= 0 || !object.GetComponentInChildren<Graphic>();
}

int ScreenView::DepthOf(const GameObject& object) const {
  return _graphics.FindLastIndex(
      [&](const VisibleGraphic& shown) { return shown.Graphic->GetGameObject()->IsChildOf(object); });
}

// The object's own graphic decides if it shows, even when graphics below it were already joined
// into the bounds. Next come the joined bounds, then the layout rectangle, and the middle of the
// screen for an object without one.
Vector2 ScreenView::PointOf(const GameObject& object) const {
  std::optional<Rect> bounds;
  for (const VisibleGraphic& shown : _graphics) {
    if (shown.Graphic->GetGameObject() == &object) return shown.ScreenRect.Center();
    // The union starts from the first rectangle itself, as an empty one would stretch the bounds
    // to the origin.
    if (shown.Graphic->GetGameObject()->IsChildOf(object))
      bounds = shown.ScreenRect.Union(bounds.value_or(shown.ScreenRect));
  }
  if (bounds) return bounds->Center();
  return object.RectTransformOrNull() ? ScreenRectOf(*object.GetRectTransform()).Center() : Screen::Size() / 2;
}

std::string ScreenView::Obstacle(const GameObject& object) const {
  const Vector2 point = PointOf(object);
  const auto hit = HitTest(point).FirstOrDefault();
  // Nothing takes a touch here, which matters only if the object is part of a control.
  if (!hit) return object.GetComponentInParent<Selectable>() ? "it takes no touches" : "";
  const GameObject& top = *hit->GetGameObject();
  const auto control = EventSystem::PressTargetAt(point);

  const int depth = _graphics.FindIndex([&](const VisibleGraphic& shown) { return shown.Graphic == hit; });
  // With the hit at place 3 and the object's last graphic at 7, the hit lies behind the object and
  // does not cover it. A hit that is missing from the snapshot has place -1 and is not excused
  // this way.
  const bool liesBehind = depth >= 0 && depth <= DepthOf(object);
  // A cell often lays one button over all its parts.
  const bool isOwnControl = control && control->Parent() && object.IsChildOf(*control->Parent()) &&
                            (object.IsChildOf(*control) || !object.GetComponentInParent<Selectable>());
  if (!top.IsChildOf(object) && !liesBehind && !isOwnControl) return "it is covered by " + top.Path();

  const auto selectable = control ? control->GetComponent<Selectable>() : nullptr;
  return selectable && !selectable->IsInteractable() ? "it is disabled" : "";
}

std::string ScreenView::TextOf(const GameObject& object) const {
  Array<std::string> texts;
  for (const VisibleGraphic& shown : _graphics) {
    const auto text = shown.Graphic.As<Text>();
    if (text && text->CharacterCount() > 0 && text->GetGameObject()->IsChildOf(object)) texts.Add(text->PlainText());
  }
  return Join(" ", texts);
}

// An object without a Selectable counts as enabled. The walk goes over graphics, so a press
// handler with no visible graphic of its own is not listed.
Objects ScreenView::Controls() const {
  Objects controls;
  for (const VisibleGraphic& shown : _graphics) {
    const Ref<GameObject> object = shown.Graphic->GetGameObject();
    if (!object->GetComponent<IPressHandler>() || !TouchPointOf(*object)) continue;
    const auto selectable = object->GetComponent<Selectable>();
    if (!selectable || selectable->IsInteractable()) controls.Add(object);
  }
  return controls;
}

std::optional<Vector2> ScreenView::TouchPointOf(const GameObject& control) const {
  const int index = _graphics.FindIndex([&](const auto& each) { return each.Graphic->GetGameObject() == &control; });
  if (index < 0) return std::nullopt;
  const Rect& rect = _graphics[index].ScreenRect;
  // The middle, then the middles of its quarters' sides and the quarters' own, short of rounded corners.
  static const Array<Vector2> shares = {{0.5f, 0.5f},   {0.25f, 0.5f},  {0.75f, 0.5f},  {0.5f, 0.25f}, {0.5f, 0.75f},
                                        {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  for (const Vector2 share : shares) {
    const Vector2 point{rect.x + rect.width * share.x, rect.y + rect.height * share.y};
    // The press must land on this very control; one that lands on a child with its own handler
    // does not count.
    if (EventSystem::PressTargetAt(point) == &control) return point;
  }
  return std::nullopt;
}

Array<std::string> ScreenView::Flaws() const {
  Array<std::string> flaws;
  for (const VisibleGraphic& shown : _graphics) {
    const std::string path = shown.Graphic->GetGameObject()->Path();
    if (const auto text = shown.Graphic.As<Text>()) {
      if (const std::string flaw = TextFlaw(*text); !flaw.empty())
        flaws.Add(Quote(text->PlainText()) + " " + flaw + ": " + path);
    } else if (const auto picture = shown.Graphic.As<RawImage>(); picture && !picture.Is<MovieView>()) {
      // A material can draw without a texture, so both must be missing.
      const bool isBlank = !picture->GetTexture() && !picture->GetMaterial();
      if (isBlank && picture->Alpha() >= LeastAlpha)
        flaws.Add("a picture has not loaded (hide one that is meant to be empty): " + path);
    }
  }
  return flaws;
}

std::string ScreenView::Summary() const {
  Array<std::string> texts;
  for (const VisibleGraphic& shown : _graphics) {
    const auto text = shown.Graphic.As<Text>();
    // Cut to 40 UTF-16 units before quoting, so escapes do not count towards the length.
    if (text && text->CharacterCount() > 0) texts.Add(Quote(Utf16Substring(text->PlainText(), 0, 40)));
  }
  const auto names = [](const Objects& objects) {
    return Join(" ", objects.Where([](const auto& object) { return object->IsActiveSelf(); })
                         .Select([](const auto& object) { return object->Name(); })
                         .Distinct());
  };
  return "  roots:    " + names(Scene::AllRoots()) + "\n  texts:    " + Join(" ", texts.Distinct()) +
         "\n  controls: " + names(Controls()) + "\n";
}

std::string ScreenView::Tree(const GameObject& object, int depth) const {
  if (!object.IsActiveInHierarchy()) return {};
  std::string line = std::string(depth * 2, ' ') + object.Name();
  const auto classes =
      object.Components().Skip(1).Select([](const auto& component) { return component->GetType().Name(); });
  if (classes.Any()) line += " [" + Join(" ", classes) + "]";
  if (const RectTransform* rect = object.RectTransformOrNull()) {
    // Printed from the top left corner, as AsPoint reads it, so the pair can be used as a point in
    // a script.
    const Vector2 share = ScreenRectOf(*rect).Center() / Screen::Size();
    line += Format(" {0:0}x{1:0} at {2:0.00},{3:0.00}", rect->Width(), rect->Height(), share.x, 1 - share.y);
  }
  if (const auto text = object.GetComponent<Text>()) line += " " + Quote(text->PlainText());
  // Shows looks below the object too, so stopping here leaves out no visible graphic.
  if (!Shows(object)) return line + " (not visible)\n";
  line += "\n";
  for (const auto& child : object.Children()) line += Tree(*child, depth + 1);
  return line;
}

}  // namespace Tools
