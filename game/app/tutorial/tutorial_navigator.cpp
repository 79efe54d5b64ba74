#include "game/app/tutorial/tutorial_navigator.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/async/waits.h"
#include "engine/device/device.h"
#include "engine/render/hit_test.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/selectable.h"
#include "game/app/android_back_key.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/back_button_module.h"
#include "game/ui/widgets/multi_ticker.h"

namespace Game {

REGISTER(TutorialNavigator, _unmask, _cover, _arrow, _ticker, _headerShield);

Ref<TutorialNavigator> TutorialNavigator::Show(const Ref<Button>& button, const std::string& message, float margin,
                                               bool showCover) {
  const auto navigator = Resources::Instantiate<TutorialNavigator>("TutorialNavigator");
  if (button) navigator->SetButton(button, margin, showCover);
  if (!message.empty()) navigator->ShowTicker(message);
  AndroidBackKey::RegisterCallback(navigator, [] { return false; });
  return navigator;
}

void TutorialNavigator::SetButton(const Ref<Button>& button, float margin, bool showCover) {
  button->GetGameObject()->GetScene()->Add(GetGameObject());
  _target = button->GetRectTransform();
  _margin = margin;
  _unmask->SetActive(true);
  _arrow->SetActive(true);
  _cover->SetActive(showCover);
  Follow();
  button->OnClick().Subscribe(this, [this] { DestroyObject(); });
  GoWithAsync(button).Forget();
}

Task<> TutorialNavigator::GoWithAsync(Ref<Button> button) {
  // A screen left another way takes its pointer with it, which would otherwise cover the next screen.
  co_await WaitUntilDestroyed(button);
  DestroyObject();
}

void TutorialNavigator::OnPointerClick(const PointerEvent& event) {
  // The way back that the cover hides answers as the back key does, rather than not at all.
  const auto backButton = Scene::FindComponent<BackButtonModule>();
  if (!backButton || !backButton->GetButton()->IsActiveInHierarchy()) return;
  if (ScreenRectOf(*backButton->GetButton()->GetRectTransform()).Contains(event.Position))
    Device::ShowToast(GameText::AndroidToast);
}

void TutorialNavigator::ShowTicker(std::string message) {
  _ticker->SetText(std::move(message));
  _ticker->ShowAsync().Forget();
}

namespace {

/// How far the arrow reaches out from the edge that it points at, its bobbing included, and how wide it is.
constexpr float ArrowReach = 180;
constexpr float ArrowWidth = 112;
/// How many frames after its target moved the arrow's side is chosen again, while the screen's layout settles.
constexpr int SettlingFrames = 3;
/// The banner's distance from the top of the screen, and below the headers when it moves there.
constexpr float TickerTopMargin = 24;
constexpr float TickerBelowHeaders = 160;
/// Its distance from the screen's side when it moves aside, and the steps by which it moves there.
constexpr float TickerSideMargin = 24;
constexpr int TickerSideSteps = 4;
/// Between the two rows below the headers.
constexpr float TickerRowGap = 16;
/// Where no place is clear for it, it tries them again at this size, which is still well readable.
constexpr float TickerSmallerScale = 0.8f;

Rect LocalRect(const Transform& space, const RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  const Vector2 low = space.InverseTransformPoint(corners[0]).XY();
  const Vector2 high = space.InverseTransformPoint(corners[2]).XY();
  return Rect::FromMinMax(Min(low, high), Max(low, high));
}

/// Outwards from the target, and the arrow's turn for that side; it is drawn above its target, pointing down.
struct Side {
  Vector2 Outwards;
  float Degrees;
};
constexpr Side Above{{0, 1}, 0};
constexpr Side Below{{0, -1}, 180};
constexpr Side Left{{-1, 0}, 90};
constexpr Side Right{{1, 0}, -90};

/// Where the arrow's tip touches the target: the middle of the side's edge, moved along it by a share of its length.
Vector2 TipOf(const Rect& target, const Side& side, float along) {
  const Vector2 across{std::abs(side.Outwards.y), std::abs(side.Outwards.x)};
  return target.Center() + side.Outwards * target.Size() * 0.5f + across * target.Size() * along;
}

Rect ArrowRect(Vector2 tip, const Side& side) {
  const Vector2 far = tip + side.Outwards * ArrowReach;
  const Vector2 across = Vector2{std::abs(side.Outwards.y), std::abs(side.Outwards.x)} * (ArrowWidth / 2);
  return Rect::FromMinMax(Min(tip, far) - across, Max(tip, far) + across);
}

/// Where along an edge the arrow may point from: its middle, else toward either end.
constexpr float Alongs[] = {0, -0.25f, 0.25f};

/// A side, and where along its edge the arrow's tip lies.
struct Placing {
  const Side* From;
  Vector2 Tip;
};

/// A picture or control that spans the screen's width or height is a backdrop, or a figure standing the screen's
/// height, drawn round rather than looked at.
constexpr float BackdropSpan = 0.9f;

/// Something that the player must see, in the navigator's space: a text, which the arrow must not touch, or a picture
/// short of a backdrop or a control, whose middle it must leave clear, so that it is still known. A control switched
/// off itself is drawn so and shows that nothing can be done there; one that a group holds still, as a screen does
/// under the cover, is still to be seen.
struct Seen {
  Rect At;
  bool IsText = false;

  bool IsUnder(const Rect& arrow) const { return IsText ? At.Overlaps(arrow) : arrow.Contains(At.Center()); }
};

/// What the player must see, leaving out the navigator's own and whatever the target lies in or holds.
Array<Seen> SeenAround(const Rect& target, const RectTransform& space) {
  const Rect& screen = space.GetRect();
  const auto isBackdrop = [&](const Rect& at) {
    return at.width >= screen.width * BackdropSpan || at.height >= screen.height * BackdropSpan;
  };
  Array<Seen> seen;
  for (const VisibleGraphic& shown : VisibleGraphics()) {
    const GameObject& object = *shown.Graphic->GetGameObject();
    if (shown.Alpha <= 0 || object.IsChildOf(*space.GetGameObject())) continue;
    const Rect at = LocalRect(space, *object.GetRectTransform());
    if (at.Overlaps(target)) continue;
    if (const auto text = shown.Graphic.As<Text>()) {
      if (!text->GetText().empty()) seen.Add({at, true});
    } else if (const auto control = object.GetComponentInParent<Selectable>();
               control && control->State() != SelectionState::Disabled) {
      const Rect whole = LocalRect(space, *control->GetRectTransform());
      if (!whole.Overlaps(target) && !isBackdrop(whole)) seen.Add({whole});
    } else if (const auto picture = shown.Graphic.As<PictureGraphic>();
               picture && picture->ShownTexture() && !isBackdrop(at)) {
      seen.Add({at});
    }
  }
  return seen;
}

/// The arrow comes from the side that has more room above or below, unless it would lie over something that the
/// player must see there and some other side is clear; then from that. It points at the middle of an edge, else,
/// where no side's middle is clear, nearer either end of one. Where no place is clear, from the one that hides the
/// least, words before anything else.
Placing ChoosePlacing(const Rect& target, const RectTransform& space) {
  const Side* upright = target.Center().y >= 0 ? &Below : &Above;
  const Side* other = upright == &Below ? &Above : &Below;
  const Side* nearer = target.Center().x >= 0 ? &Left : &Right;
  const Side* farther = nearer == &Left ? &Right : &Left;

  const Array<Seen> seen = SeenAround(target, space);
  const Rect& screen = space.GetRect();
  Placing chosen{upright, TipOf(target, *upright, 0)};
  // Words hidden weigh before any other thing hidden.
  std::pair<float, float> leastHidden{-1, 0};
  for (const float along : Alongs) {
    for (const Side* side : {upright, other, nearer, farther}) {
      const Vector2 tip = TipOf(target, *side, along);
      const Rect arrow = ArrowRect(tip, *side);
      const bool isOnScreen = screen.Contains(arrow.Min()) && screen.Contains(arrow.Max() - Vector2{0.5f, 0.5f});
      if (!isOnScreen) continue;
      std::pair<float, float> hidden{0, 0};
      for (const Seen& each : seen) {
        if (!each.IsUnder(arrow)) continue;
        const Rect under = each.At.Intersection(arrow);
        (each.IsText ? hidden.first : hidden.second) += std::max(under.width * under.height, 1.0f);
      }
      if (hidden == std::pair<float, float>{0, 0}) return {side, tip};
      if (leastHidden.first < 0 || hidden < leastHidden) {
        chosen = {side, tip};
        leastHidden = hidden;
      }
    }
  }
  return chosen;
}

}  // namespace

void TutorialNavigator::LateUpdate() {
  PlaceTicker();
  Follow();
}

void TutorialNavigator::PlaceTicker() {
  if (!_ticker->IsActiveSelf()) {
    _headerShield->SetActive(false);
    return;
  }
  if (_tickerRoom && _tickerRoom->IsActiveInHierarchy()) {
    PlaceTickerIn(*_tickerRoom);
    return;
  }
  // The words and controls that are seen: a list's, scrolled out of its window, and faded ones are not.
  Array<Rect> words;
  for (const VisibleGraphic& shown : VisibleGraphics()) {
    const GameObject& object = *shown.Graphic->GetGameObject();
    if (object.IsChildOf(*GetGameObject())) continue;
    const auto text = shown.Graphic.As<Text>();
    if ((text && !text->GetText().empty()) || object.GetComponentInParent<Selectable>()) words.Add(shown.ScreenRect);
  }
  // At the top where it covers nothing; else below the headers, in one of two rows, from the middle out to either side
  // where a panel's words or buttons lie in the middle. Where no place is clear, where it hides the least of them: a
  // sliver of a list's row rather than the title of what the player has chosen.
  RectTransform& banner = *_ticker->GetRectTransform();
  const Vector2 atTop{0, -TickerTopMargin};
  struct Place {
    Vector2 Position;
    float Scale = 1;
  };
  Array<Place> places = {{atTop}};
  for (const float scale : {1.0f, TickerSmallerScale}) {
    const float width = banner.Width() * scale;
    const float side = std::max(0.0f, (GetRectTransform()->GetRect().width - width) / 2 - TickerSideMargin);
    for (const float below : {TickerBelowHeaders, TickerBelowHeaders + banner.Height() * scale + TickerRowGap}) {
      places.Add({{0, -below}, scale});
      for (int step = 1; step <= TickerSideSteps; ++step) {
        const float across = side * static_cast<float>(step) / TickerSideSteps;
        places.Add({{-across, -below}, scale});
        places.Add({{across, -below}, scale});
      }
    }
  }
  const auto hidden = [&](const Place& candidate) {
    banner.SetAnchoredPosition(candidate.Position);
    banner.SetLocalScale(candidate.Scale);
    const Rect at = ScreenRectOf(banner);
    float area = 0;
    for (const Rect& word : words) {
      const Rect under = word.Intersection(at);
      if (!under.IsEmpty()) area += under.width * under.height;
    }
    return area;
  };
  Place place = places[0];
  float leastHidden = hidden(place);
  // The top is left once it hides anything; below the headers, a tie goes to the place nearer the top and the middle,
  // at its full size before a smaller one.
  for (const Place& candidate : places.Skip(1)) {
    if (leastHidden == 0) break;
    const float area = hidden(candidate);
    if (area < leastHidden || place.Position == atTop) {
      place = candidate;
      leastHidden = area;
    }
  }
  banner.SetAnchoredPosition(place.Position);
  banner.SetLocalScale(place.Scale);
  const bool isBelowHeaders = place.Position != atTop;
  _headerShield->SetActive(isBelowHeaders);
  if (isBelowHeaders) _headerShield->SetWidth(banner.Width() * place.Scale);
}

void TutorialNavigator::PlaceTickerIn(const RectTransform& room) {
  RectTransform& banner = *_ticker->GetRectTransform();
  const Rect place = LocalRect(*GetTransform(), room);
  const float scale = std::clamp(place.width / banner.Width(), TickerSmallerScale, 1.0f);
  banner.SetLocalScale(scale);
  const Vector2 at = banner.AnchoredPosition();
  banner.SetAnchoredPosition(at + place.Center() - LocalRect(*GetTransform(), banner).Center());
  _headerShield->SetActive(true);
  _headerShield->SetWidth(banner.Width() * scale);
}

void TutorialNavigator::Follow() {
  if (!_target) return;
  const Rect target = LocalRect(*GetTransform(), *_target).Expanded(_margin / 2);
  _unmask->SetSize(target.Size());
  _unmask->SetLocalPosition(ToVector3(target.Center()));
  if (target != _placedFor) {
    _placedFor = target;
    _settlingFrames = SettlingFrames;
  } else if (_settlingFrames == 0) {
    return;
  } else {
    --_settlingFrames;
  }

  const Placing placing = ChoosePlacing(target, *GetRectTransform());
  _arrow->SetLocalPosition(ToVector3(placing.Tip));
  _arrow->SetLocalEulerAngles({0, 0, placing.From->Degrees});
}

}  // namespace Game
