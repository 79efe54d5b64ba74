#include "tools/drive/layout_check.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/event_system.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_rect.h"
#include "game/multi/stamp_module.h"
#include "tools/drive/screen_view.h"

namespace Tools {
namespace {

/// On the 1920x1080 canvas nothing reads well below this size.
/// Screen pixels that a place may be off by, so that rounding is no fault.
constexpr float Slack = 2;
/// A line's box is this many times its font's size, and its letters fill this much of the size in its middle, as a
/// capital does; a lower part is only a gap between lines.
constexpr float LineBoxHeight = 1.35f;
constexpr float LetterHeight = 0.7f;
/// Fainter than this is no ground to write on.
constexpr float LeastAlpha = 0.05f;
/// A popup's shade is at least this dark.
constexpr float LeastShade = 0.3f;
/// Something drawn over letters this opaque hides them; a fainter cover, such as a locked cell's, only dims them.
constexpr float LeastHidingAlpha = 0.9f;
/// A shade over this share of the screen is a popup's, under which the page is meant to lie.
constexpr float LeastShadeShare = 0.25f;
/// A clear place to touch over this share of the screen catches a touch anywhere, as a reveal's does.
constexpr float CatcherShare = 0.9f;
/// What a text is written on and covers less than this share of a mask's window is a badge or a tag, not a cell.
constexpr float LargestBadgeShare = 0.05f;

std::string Quote(const Text& text) {
  return '"' + Replace(Utf16Substring(text.PlainText(), 0, 24), "\n", "\\n") + '"';
}

Rect Between(Vector2 a, Vector2 b) { return Rect::FromMinMax(Min(a, b), Max(a, b)); }

/// The tutorial's pointer and banner lie over everything, and are checked apart.
bool IsTutorialGuide(const GameObject& object) {
  static const int tutorialOrder = Resources::Constant<int>("tutorialOrder");
  return object.GetComponentsInParent<Canvas>().Any(
      [](const auto& canvas) { return canvas->SortingOrder() >= tutorialOrder; });
}

/// A notice, such as a push's banner, comes and goes over whatever page is open, and is meant to lie over its controls
/// and texts.
bool IsNotice(const GameObject& object) {
  static const int noticeOrder = Resources::Constant<int>("noticeOrder");
  return object.GetComponentsInParent<Canvas>().Any(
      [](const auto& canvas) { return canvas->SortingOrder() >= noticeOrder; });
}

/// A stamp that a room's member sent pops up at any point of its sender's panel, over the panel's words where it falls
/// on them, and is gone in three seconds.
bool IsSentStamp(const GameObject& object) { return object.GetComponentInParent<Game::StampModule>() != nullptr; }

/// How far `inner` reaches out of `outer`, in the worst direction; 0 when it lies within.
float Overhang(const Rect& inner, const Rect& outer) {
  return std::max({outer.XMin() - inner.XMin(), inner.XMax() - outer.XMax(), outer.YMin() - inner.YMin(),
                   inner.YMax() - outer.YMax(), 0.0f});
}

bool Overlap(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.width > Slack && both.height > Slack;
}

/// What a rectangle of the object's own space covers on the screen, turned and scaled as the object is.
Rect Uncut(const GameObject& object, const Rect& local) {
  const RectTransform& rect = *object.GetRectTransform();
  const Rect diagonal = Between(LocalToScreenPoint(rect, local.Min()), LocalToScreenPoint(rect, local.Max()));
  const Rect across = Between(LocalToScreenPoint(rect, {local.XMin(), local.YMax()}),
                              LocalToScreenPoint(rect, {local.XMax(), local.YMin()}));
  return diagonal.Union(across);
}

/// Whether two rectangles of objects' own spaces meet on the screen, turned as the objects are, beyond the slack. Two
/// lines of a card that leans lie apart even where the upright boxes around them meet.
bool TurnedOverlap(const GameObject& a, const Rect& aLocal, const GameObject& b, const Rect& bLocal) {
  const auto corners = [](const GameObject& object, const Rect& local) {
    const RectTransform& rect = *object.GetRectTransform();
    return std::array{LocalToScreenPoint(rect, local.Min()), LocalToScreenPoint(rect, {local.XMax(), local.YMin()}),
                      LocalToScreenPoint(rect, local.Max()), LocalToScreenPoint(rect, {local.XMin(), local.YMax()})};
  };
  const auto first = corners(a, aLocal);
  const auto second = corners(b, bLocal);
  for (const auto* quad : {&first, &second}) {
    for (int side = 0; side < 4; ++side) {
      const Vector2 edge = (*quad)[(side + 1) % 4] - (*quad)[side];
      if (edge.SqrMagnitude() == 0) continue;
      const Vector2 axis = Vector2{-edge.y, edge.x}.Normalized();
      const auto span = [&](const std::array<Vector2, 4>& points) {
        float least = Dot(points[0], axis), most = least;
        for (const Vector2 point : points) least = std::min(least, Dot(point, axis)), most = std::max(most, Dot(point, axis));
        return std::pair{least, most};
      };
      const auto [aLeast, aMost] = span(first);
      const auto [bLeast, bMost] = span(second);
      if (std::min(aMost, bMost) - std::max(aLeast, bLeast) <= Slack) return false;
    }
  }
  return true;
}

/// The enabled masks that cut what is drawn on the object, nearest first.
Array<const GameObject*> MasksAbove(const GameObject& object) {
  Array<const GameObject*> masks;
  for (const GameObject* above = object.ParentOrNull(); above; above = above->ParentOrNull()) {
    if (const auto mask = above->GetComponent<Mask>(); mask && mask->IsEnabled()) masks.Add(above);
    // A canvas with an order of its own escapes the masks above it.
    if (const auto canvas = above->GetComponent<Canvas>(); canvas && canvas->OverridesSorting()) break;
  }
  return masks;
}

/// A rectangle of the object's own space on the screen, cut by the masks above it but not by the screen's edge.
Rect OnScreen(const GameObject& object, const Rect& local) {
  Rect box = Uncut(object, local);
  for (const GameObject* mask : MasksAbove(object)) box = box.Intersection(ScreenRectOf(*mask->GetRectTransform()));
  return box;
}

/// The list that scrolls behind a mask, if it is the viewport of one.
const ScrollRect* ScrollingIn(const GameObject& mask) {
  for (const GameObject* object = &mask; object; object = object->ParentOrNull()) {
    if (const auto scroll = object->GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled()) {
      return scroll->Viewport().Get() == mask.GetRectTransform() ? scroll.Get() : nullptr;
    }
    if (object == mask.ParentOrNull()) break;
  }
  return nullptr;
}

/// How far a mask cuts into letters where no scrolling brings the rest into view, and which mask does. A text straight
/// inside a mask, as in a marquee or a field, moves within it, and what a list has scrolled away is out of sight. A
/// list hides only what its content holds beyond the view on that side: the last row is cut when the content ends
/// short of it.
std::optional<std::pair<float, const GameObject*>> CutOf(const GameObject& object, Rect letters) {
  for (const GameObject* mask : MasksAbove(object)) {
    const Rect window = ScreenRectOf(*mask->GetRectTransform());
    if (!Overlap(letters, window)) return std::nullopt;
    if (mask != object.ParentOrNull()) {
      const ScrollRect* scroll = ScrollingIn(*mask);
      const std::optional<Rect> content =
          scroll ? std::optional(ScreenRectOf(*scroll->Content())) : std::optional<Rect>();
      // Cut before and past the view along each axis, and how far the content reaches there.
      for (const int axis : {0, 1}) {
        const bool scrolls = scroll && (axis == 0 ? scroll->Horizontal() : scroll->Vertical());
        const float before = window.Min()[axis] - letters.Min()[axis];
        const float past = letters.Max()[axis] - window.Max()[axis];
        const bool holdsBefore = scrolls && window.Min()[axis] - content->Min()[axis] > Slack;
        const bool holdsPast = scrolls && content->Max()[axis] - window.Max()[axis] > Slack;
        const float cut = std::max(holdsBefore ? 0 : before, holdsPast ? 0 : past);
        if (cut > Slack) return std::pair{cut, mask};
      }
    }
    letters = letters.Intersection(window);
  }
  return std::nullopt;
}

/// What the letters of a text cover in its own space: its lines, without the room above and below the letters.
Rect LettersOf(const Text& text) {
  std::optional<Rect> ink;
  for (const TextLine& line : text.Typeset().Lines) {
    if (line.Bounds.IsEmpty()) continue;
    const float room = line.Bounds.height * (1 - LetterHeight / LineBoxHeight) / 2;
    const Rect letters{line.Bounds.x + text.TopLeft().x, line.Bounds.y + room + text.TopLeft().y, line.Bounds.width,
                       line.Bounds.height - 2 * room};
    ink = ink ? ink->Union(letters) : letters;
  }
  return ink.value_or(Rect{});
}

/// What shows of the letters on the screen.
Rect InkOf(const Text& text) { return OnScreen(*text.GetGameObject(), LettersOf(text)); }

}  // namespace

float DrawnSizeOf(const Text& text) {
  const RectTransform& rect = *text.GetGameObject()->GetRectTransform();
  // Squeezed along either side, its letters read as small as that side.
  const Vector2 origin = LocalToScreenPoint(rect, {0, 0});
  const float pixels =
      std::min(Distance(origin, LocalToScreenPoint(rect, {0, 1})), Distance(origin, LocalToScreenPoint(rect, {1, 0})));
  const auto canvas = Canvas::RootAbove(text);
  return text.FontSize() * text.Typeset().Scale * pixels / (canvas ? canvas->ScaleFactor() : 1);
}

namespace {

/// Whether something drawn later lies over the middle of the graphic and takes its touches, as a popup's shade does.
bool IsCovered(const Array<VisibleGraphic>& graphics, int index, Vector2 point) {
  const auto hit = HitTest(point).FirstOrDefault();
  if (!hit || graphics.FindIndex([&](const VisibleGraphic& shown) { return shown.Graphic == hit; }) <= index) {
    return false;
  }
  // A cell often lays one clear button over all its parts.
  const GameObject& object = *graphics[index].Graphic->GetGameObject();
  const auto control = EventSystem::PressTargetAt(point);
  return !object.IsChildOf(*hit->GetGameObject()) &&
         !(control && control->Parent() && object.IsChildOf(*control->Parent()));
}

/// A picture that a camera draws, such as a moving figure on its clear ground.
bool IsCameraPicture(const Graphic& graphic) {
  const auto picture = dynamic_cast<const PictureGraphic*>(&graphic);
  const Ref<Texture> texture = picture ? picture->ShownTexture() : nullptr;
  return texture && texture.Is<RenderTexture>();
}

/// A frame or a ring: only its outline is drawn.
bool IsHollow(const Graphic& graphic) {
  const Field* field = graphic.GetType().FindField("hollow");
  return field &&
         *static_cast<const bool*>(field->Address(const_cast<Component*>(static_cast<const Component*>(&graphic))));
}

/// Whether a text lies under a popup or a control: something drawn later over its middle that takes touches and spans
/// much of the screen, as a shade does, or a control laid over it, as a cell's cover is. A small thing over it that
/// takes touches but does nothing, such as a tooltip, hides it instead.
bool IsUnderShade(const Array<VisibleGraphic>& graphics, int index, const Rect& ink) {
  const Vector2 point = ink.Center();
  const Vector2 screen = Screen::Size();
  const auto indexOf = [&](const GameObject& object) {
    return graphics.FindIndex([&](const VisibleGraphic& shown) { return shown.Graphic->GetGameObject() == &object; });
  };
  // A screen that moves on at a touch anywhere lays a clear catcher over all that it shows, which hides nothing; but
  // a catcher that closes a panel drawn over it, as a fold-out's does, leaves what the panel covers to the panel.
  const auto isCatcher = [&](int at) {
    const Rect& box = graphics[at].ScreenRect;
    if (!graphics[at].Graphic.Is<HitArea>() || box.width * box.height < CatcherShare * screen.x * screen.y)
      return false;
    return !graphics.Skip(at + 1).Any([&](const VisibleGraphic& over) {
      return !over.Graphic.Is<Text>() && !over.Graphic.Is<HitArea>() && !IsHollow(*over.Graphic) &&
             over.Alpha * over.Graphic->Alpha() >= LeastHidingAlpha && Overlap(ink, over.ScreenRect);
    });
  };
  if (const auto control = EventSystem::PressTargetAt(point)) {
    if (const int at = indexOf(*control); at > index && !isCatcher(at)) return true;
  }
  return HitTest(point).Any([&](const Ref<Graphic>& hit) {
    const int at = graphics.FindIndex([&](const VisibleGraphic& shown) { return shown.Graphic == hit; });
    const Rect box = at >= 0 ? graphics[at].ScreenRect : Rect{};
    // The tutorial's banner takes the touches over what it lies on, as it always did.
    return at > index && !isCatcher(at) &&
           (box.width * box.height >= LeastShadeShare * screen.x * screen.y || IsTutorialGuide(*hit->GetGameObject()));
  });
}

/// Whether a rectangle of the object's own space is turned on the screen, off the screen's axes.
bool IsTurned(const GameObject& object, const Rect& local) {
  const RectTransform& rect = *object.GetRectTransform();
  const Vector2 origin = LocalToScreenPoint(rect, local.Min());
  const Vector2 along = LocalToScreenPoint(rect, {local.XMax(), local.YMin()});
  return std::abs(along.x - origin.x) > Slack && std::abs(along.y - origin.y) > Slack;
}

/// Something drawn later that shades a control without taking its touches, as a popup's shade that lets them through
/// does: all over it and much larger, not a part of it, not a frame, and no fainter than a shade.
const GameObject* ShadeOver(const Array<VisibleGraphic>& graphics, int index) {
  const VisibleGraphic& control = graphics[index];
  const GameObject& object = *control.Graphic->GetGameObject();
  const float area = control.ScreenRect.width * control.ScreenRect.height;
  for (int later = index + 1; later < graphics.Count(); ++later) {
    const VisibleGraphic& shown = graphics[later];
    const GameObject& over = *shown.Graphic->GetGameObject();
    if (shown.Graphic.Is<Text>() || over.IsChildOf(object) || shown.Alpha * shown.Graphic->Alpha() < LeastShade ||
        IsHollow(*shown.Graphic)) {
      continue;
    }
    if (Overhang(control.ScreenRect, shown.ScreenRect.Expanded(Slack)) == 0 &&
        shown.ScreenRect.width * shown.ScreenRect.height >= 4 * area) {
      return &over;
    }
  }
  return nullptr;
}

/// The nearest thing above a text that is drawn, larger than its letters and under their middle, such as the button,
/// the badge or the panel that it is written on. A smaller one, or one beside it, such as a scale, is what it labels.
struct Surface {
  const GameObject* Object;
  Rect Box;
};
std::optional<Surface> SurfaceUnder(const Array<VisibleGraphic>& graphics, const GameObject& object, const Rect& ink) {
  for (const GameObject* above = object.ParentOrNull(); above; above = above->ParentOrNull()) {
    const auto graphic = above->GetComponent<Graphic>();
    if (!graphic || graphic.Is<Text>() || graphic->Alpha() < LeastAlpha) continue;
    if (!graphics.Any([&](const VisibleGraphic& shown) { return shown.Graphic == graphic; })) continue;
    const Rect box = OnScreen(*above, graphic->Area());
    if (box.Contains(ink.Center()) && box.width * box.height >= ink.width * ink.height) return Surface{above, box};
  }
  return std::nullopt;
}

/// Something drawn later than a text that hides its letters without taking its touches, such as a figure or a tooltip:
/// an opaque graphic that is not a part of the text, nor a frame, a glow, a place to touch or another text (texts over
/// texts are found apart).
const GameObject* HiderOf(const Array<VisibleGraphic>& graphics, int index, const Rect& ink) {
  const GameObject& text = *graphics[index].Graphic->GetGameObject();
  const bool isNotice = IsNotice(text);
  for (int later = index + 1; later < graphics.Count(); ++later) {
    const VisibleGraphic& shown = graphics[later];
    const Graphic& graphic = *shown.Graphic;
    const GameObject& over = *graphic.GetGameObject();
    if (shown.Graphic.Is<Text>() || shown.Graphic.Is<HitArea>() || over.IsChildOf(text) || IsHollow(graphic) ||
        graphic.Blend() != BlendMode::Normal || shown.Alpha * graphic.Alpha() < LeastHidingAlpha ||
        IsNotice(over) != isNotice || (IsTutorialGuide(over) && !IsTutorialGuide(text)) || IsSentStamp(over)) {
      continue;
    }
    // A turned graphic covers much less than the box around it, which cannot tell where it lies; so does a figure
    // that a camera draws into a clear picture.
    if (IsTurned(over, graphic.Area()) || IsCameraPicture(graphic) || !Overlap(ink, OnScreen(over, graphic.Area()))) {
      continue;
    }
    // The same words drawn again over what hides them, as a tab's label over its pill, are one text in layers.
    const bool isLayered = graphics.Skip(later + 1).Any([&](const VisibleGraphic& above) {
      const auto again = above.Graphic.As<Text>();
      return again && again->PlainText() == graphics[index].Graphic.As<Text>()->PlainText() &&
             Overlap(ink, InkOf(*again));
    });
    if (!isLayered) return &over;
  }
  return nullptr;
}

/// A control as it shows: clear, it is a place to touch laid over a figure or a whole cell.
struct Shown {
  const GameObject* Object;
  Rect Box;
  bool IsClear;
  /// In drawing order.
  int Index;

  float Area() const { return Box.width * Box.height; }
  /// A small button in a cell that is a button too, or on a figure that takes touches, is meant.
  bool Holds(const Shown& other) const {
    return Overhang(other.Box, Box) <= Slack || (IsClear && Area() >= 4 * other.Area());
  }
};

/// What one picture of the screen shows, and what is wrong with it so far.
struct Findings {
  const Array<VisibleGraphic>& Graphics;
  Rect Screen;
  Array<std::string> Faults;
  Array<std::pair<const Text*, Rect>> Texts;
  Array<Shown> Controls;
};

/// A text that shows: cut by a mask, drawn under the least size, off the screen, or out of what it is written on.
void LookAtText(Findings& found, int index, const Text& text) {
  if (Trim(text.PlainText()).empty()) return;
  const Rect ink = InkOf(text);
  if (ink.IsEmpty() || IsUnderShade(found.Graphics, index, ink.Intersection(found.Screen))) return;
  found.Texts.Add({&text, ink});
  const GameObject& object = *text.GetGameObject();
  const std::string where = ": " + object.Path();
  if (const GameObject* hider = HiderOf(found.Graphics, index, ink)) {
    found.Faults.Add(Quote(text) + " lies under " + hider->Path() + where);
  }
  if (const auto cut = CutOf(object, Uncut(object, LettersOf(text)))) {
    found.Faults.Add(Quote(text) + Format(" is cut {0:0} px by the mask of ", cut->first) + cut->second->Path() +
                     where);
  }
  if (const float size = DrawnSizeOf(text); size < LeastFontSize - 0.5f) {
    found.Faults.Add(Quote(text) + Format(" is drawn at {0:0}, under {1:0}", size, LeastFontSize) + where);
  }
  if (const float off = Overhang(ink, found.Screen); off > 0) {
    found.Faults.Add(Quote(text) + Format(" lies {0:0} px off the screen", off) + where);
  }
  if (const auto surface = SurfaceUnder(found.Graphics, object, ink)) {
    if (const float off = Overhang(ink, surface->Box.Expanded(Slack)); off > 0) {
      found.Faults.Add(Quote(text) + Format(" runs {0:0} px out of what it is on: ", off) + object.Path());
    }
    // A badge or a label's pill cut short reads as broken even where its letters are whole; a cell that a list or a
    // carousel moves out of its window is not.
    const GameObject& ground = *surface->Object;
    const Rect whole = Uncut(ground, ground.GetComponent<Graphic>()->Area());
    const auto cut = CutOf(ground, whole);
    const Rect window = cut ? ScreenRectOf(*cut->second->GetRectTransform()) : Rect{};
    if (cut && whole.width * whole.height < LargestBadgeShare * window.width * window.height) {
      found.Faults.Add("what " + Quote(text) + Format(" is written on is cut {0:0} px by the mask of ", cut->first) +
                       cut->second->Path() + where);
    }
  }
}

/// A control that takes the touches at its middle; it may not lie off the screen unless it is clear, nor under a shade.
void LookAtControl(Findings& found, int index, const VisibleGraphic& shown) {
  const GameObject& object = *shown.Graphic->GetGameObject();
  if (!object.GetComponent<IPressHandler>() || EventSystem::PressTargetAt(shown.ScreenRect.Center()) != &object) return;
  const bool isClear = shown.Graphic.Is<HitArea>() || shown.Graphic->Alpha() < LeastAlpha;
  // What is clear may run off the screen with the figure that it lies over.
  const float off = Overhang(OnScreen(object, shown.Graphic->Area()), found.Screen);
  if (off > 0 && !isClear) found.Faults.Add(Format("a control lies {0:0} px off the screen: ", off) + object.Path());
  if (const GameObject* shade = ShadeOver(found.Graphics, index)) {
    found.Faults.Add("a control takes touches under " + shade->Path() + ": " + object.Path());
  }
  found.Controls.Add({&object, shown.ScreenRect, isClear, index});
}

/// A picture that pans both ways, such as the town map, lies under the screen's own buttons as a backdrop does: what
/// is on it passes under them as it is dragged.
bool IsPannedPicture(const ScrollRect& scroll) { return scroll.Horizontal() && scroll.Vertical(); }

bool IsOnPannedPicture(const GameObject& object) {
  return object.GetComponentsInParent<ScrollRect>().Any(
      [](const auto& scroll) { return scroll->IsActiveAndEnabled() && IsPannedPicture(*scroll); });
}

void FindOverlappingControls(Findings& found) {
  for (int i = 0; i < found.Controls.Count(); ++i) {
    for (int j = i + 1; j < found.Controls.Count(); ++j) {
      const Shown& a = found.Controls[i];
      const Shown& b = found.Controls[j];
      if (IsNotice(*a.Object) != IsNotice(*b.Object)) continue;
      if (IsOnPannedPicture(*a.Object) != IsOnPannedPicture(*b.Object)) continue;
      const Rect aLocal = found.Graphics[a.Index].Graphic->Area();
      const Rect bLocal = found.Graphics[b.Index].Graphic->Area();
      const bool isTurned = IsTurned(*a.Object, aLocal) || IsTurned(*b.Object, bLocal);
      if (a.Object != b.Object && Overlap(a.Box, b.Box) && !a.Holds(b) && !b.Holds(a) &&
          (!isTurned || TurnedOverlap(*a.Object, aLocal, *b.Object, bLocal))) {
        found.Faults.Add("two controls overlap: " + a.Object->Path() + " and " + b.Object->Path());
      }
    }
  }
}

/// A list whose cells show under a control that is not its own, such as a footer's button, is cut short by it.
void FindListsUnderControls(Findings& found) {
  for (const auto& scroll : Scene::FindComponents<ScrollRect>()) {
    const GameObject& list = *scroll->GetGameObject();
    if (!scroll->IsActiveAndEnabled() || IsPannedPicture(*scroll)) continue;
    const auto runsUnder = [&](const Shown& control) {
      if (control.IsClear || control.Object->IsChildOf(list) || list.IsChildOf(*control.Object)) return false;
      for (int index = 0; index < control.Index; ++index) {
        const VisibleGraphic& cell = found.Graphics[index];
        if (!cell.Graphic->GetGameObject()->IsChildOf(list) || !Overlap(cell.ScreenRect, control.Box)) continue;
        if (!IsCovered(found.Graphics, index, cell.ScreenRect.Center())) return true;
      }
      return false;
    };
    for (const Shown& control : found.Controls) {
      if (runsUnder(control))
        found.Faults.Add("a list runs under a control: " + list.Path() + " under " + control.Object->Path());
    }
  }
}

void FindOverlappingTexts(Findings& found) {
  for (int i = 0; i < found.Texts.Count(); ++i) {
    for (int j = i + 1; j < found.Texts.Count(); ++j) {
      const auto& [a, aInk] = found.Texts[i];
      const auto& [b, bInk] = found.Texts[j];
      if (IsNotice(*a->GetGameObject()) != IsNotice(*b->GetGameObject())) continue;
      // The same words twice in one place are one text drawn in layers, such as a glow under its letters.
      const bool isLayered = a->PlainText() == b->PlainText() && Overhang(aInk, bInk.Expanded(Slack)) == 0;
      const GameObject& aObject = *a->GetGameObject();
      const GameObject& bObject = *b->GetGameObject();
      const bool isTurned = IsTurned(aObject, LettersOf(*a)) || IsTurned(bObject, LettersOf(*b));
      if (Overlap(aInk, bInk) && !isLayered &&
          (!isTurned || TurnedOverlap(aObject, LettersOf(*a), bObject, LettersOf(*b)))) {
        found.Faults.Add("two texts overlap: " + Quote(*a) + " and " + Quote(*b) + ": " + a->GetGameObject()->Path() +
                         " and " + b->GetGameObject()->Path());
      }
    }
  }
}

}  // namespace

Untidiness CheckLayout() {
  const ScreenView view;
  Findings found{view.Graphics(), Rect{0, 0, Screen::Size().x, Screen::Size().y}.Expanded(Slack),
                 view.Flaws().Where([](const std::string& flaw) { return !Contains(flaw, "picture"); })};
  for (int index = 0; index < found.Graphics.Count(); ++index) {
    const VisibleGraphic& shown = found.Graphics[index];
    if (const auto text = shown.Graphic.As<Text>()) {
      LookAtText(found, index, *text);
    } else {
      LookAtControl(found, index, shown);
    }
  }
  FindOverlappingControls(found);
  FindListsUnderControls(found);
  FindOverlappingTexts(found);
  return {found.Faults.Distinct(), found.Texts.Count(), found.Controls.Count()};
}

}  // namespace Tools
