#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/hit_test.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/selectable.h"
#include "game/app/player.h"
#include "game/app/player_profile.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/masters/missions/mission_master.h"
#include "game/missions/mission_completed_module.h"
#include "game/ui/widgets/multi_ticker.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/layout_check.h"
#include "tools/drive/screen_view.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using Game::TutorialPhase;

/// Where a launch goes on with the tutorial at this phase, once its story has been read.
std::string ResumingPlace(TutorialPhase phase) {
  switch (phase) {
    case TutorialPhase::Start: return "NameInputPopup";
    case TutorialPhase::FinishNameInput: return "SingleMusicSelectPresenter";
    case TutorialPhase::FinishGacha:
    case TutorialPhase::FinishChangeDeck: return "BeginnersMissionPresenter";
    case TutorialPhase::StartClub:
    case TutorialPhase::FinishCustomize:
    case TutorialPhase::FinishSetlist: return "ClubPresenter";
    default: return "HomePresenter";
  }
}

/// After `start`: skips the story that the tutorial plays on the way, and fails unless the game arrives where the
/// phase that the server gave says.
void ExpectTutorialResumed(Driver& driver, const Step&) {
  if (!Game::Player::IsSignedIn()) throw StepFailure("no player has signed in");
  const TutorialPhase phase = Game::Player::Profile().TutorialPhase();
  const std::string place = ResumingPlace(phase);
  const Engine::Type* scene = Engine::Type::Find(place);
  std::cout << "resuming the tutorial at " << ToString(phase) << " in " << place << std::endl;
  driver.WaitOut(
      [&]() -> std::string {
        const ScreenView view;
        const bool isThere = scene && scene->Is<Pumice::ModuleBase>()
                                 ? Pumice::SceneManager::IsCurrentScene(*scene) && !Pumice::SceneManager::IsLoading()
                                 : view.Find({.What = {place}}).Any();
        if (isThere && !Pumice::InputBlockController::IsBlocking()) return "";
        for (const Word& skip : {Word{"スキップ", true}, Word{"ADV(Clone)/MenuHandle"}}) {
          const auto found = view.Find({.What = skip});
          if (found.Any() && view.Obstacle(*found.First()).empty()) {
            driver.Tap(view.PointOf(*found.First()));
            break;
          }
        }
        return "the tutorial at " + ToString(phase) + " did not go on in " + place;
      },
      60);
}

const StepDefinition expectTutorialResumed("expect-tutorial-resumed",
                                           "after start: skips the tutorial's story on the way and waits for the "
                                           "place where the tutorial goes on at the player's phase",
                                           &ExpectTutorialResumed);

/// The shapes that the pointer is looked at in, as `expect-tidy` has them, and how long it bobs once, in looks.
constexpr std::array<Vector2Int, 3> PointerShapes{{{1280, 720}, {1024, 768}, {2380, 1080}}};
constexpr int PointerLooks = 10;
constexpr double PointerLookSeconds = 0.1;
/// From an announcement until its notices, and any that came before them, have gone.
constexpr double NoticesLeaveWithinSeconds = 60;

bool IsBelowNamed(const GameObject& object, std::string_view name) {
  for (const GameObject* at = &object; at; at = at->ParentOrNull()) {
    if (at->Name() == name) return true;
  }
  return false;
}

/// A picture or control that spans the screen's width or height is a backdrop, or a figure standing the screen's
/// height, drawn round rather than looked at.
bool IsBackdrop(const Rect& box) {
  const Vector2Int screen = Screen::NativeSize();
  constexpr float Spanning = 0.9f;
  return box.width >= screen.x * Spanning || box.height >= screen.y * Spanning;
}

/// What of the screen the pointer's arrow lies over, outside the opening that it points at: the texts that it touches,
/// and the pictures, short of a backdrop, and the controls, but those switched off, whose middle it hides, each of
/// which the player must see.
Array<std::string> WhatIsUnderArrow() {
  const Array<VisibleGraphic> graphics = VisibleGraphics();
  Array<Rect> arrow;
  Array<Rect> opening;
  for (const VisibleGraphic& shown : graphics) {
    const GameObject& object = *shown.Graphic->GetGameObject();
    if (!object.GetComponentInParent<Game::TutorialNavigator>()) continue;
    if (IsBelowNamed(object, "_arrow")) arrow.Add(shown.ScreenRect);
    if (IsBelowNamed(object, "_unmask") && !IsBelowNamed(object, "_cover")) opening.Add(shown.ScreenRect);
  }
  const auto isOpening = [&](const Rect& box) {
    return opening.Any([&](const Rect& hole) { return hole.Overlaps(box); });
  };
  Array<std::string> covered;
  for (const VisibleGraphic& shown : graphics) {
    if (shown.Alpha <= 0) continue;
    const GameObject& object = *shown.Graphic->GetGameObject();
    if (object.GetComponentInParent<Game::TutorialNavigator>() || isOpening(shown.ScreenRect)) continue;
    if (const auto text = shown.Graphic.As<Engine::Text>()) {
      if (text->GetText().empty()) continue;
      if (arrow.Any([&](const Rect& drawn) { return drawn.Overlaps(shown.ScreenRect); })) {
        covered.Add("\"" + text->GetText() + "\"");
      }
      continue;
    }
    const auto hidesMiddle = [&](const Rect& box) {
      return arrow.Any([&](const Rect& drawn) { return drawn.Contains(box.Center()); });
    };
    // A control switched off itself is drawn so and shows that nothing can be done there; one that a group holds still,
    // as the tutorial's cover does, is still to be seen.
    if (const auto control = object.GetComponentInParent<Engine::Selectable>();
        control && control->State() != Engine::SelectionState::Disabled) {
      const Rect whole = ScreenRectOf(*control->GetRectTransform());
      if (!isOpening(whole) && !IsBackdrop(whole) && hidesMiddle(whole)) {
        covered.Add("the middle of the control " + control->GetGameObject()->Name());
      }
    } else if (const auto picture = shown.Graphic.As<Engine::PictureGraphic>();
               picture && picture->ShownTexture() && !IsBackdrop(shown.ScreenRect) && hidesMiddle(shown.ScreenRect)) {
      covered.Add("the middle of the picture " + object.Name());
    }
  }
  return covered.Distinct();
}

/// In each of the three shapes: waits until `shows` says nothing is missing, then looks `looks` times, a moment apart,
/// failing with what `fault` finds wrong, if anything; the shape is set back at the end.
void InEveryShape(Driver& driver, const Step& step, const std::function<std::string()>& shows, int looks,
                  const std::function<std::string()>& fault) {
  const Vector2Int start = Screen::NativeSize();
  for (const Vector2Int shape : PointerShapes) {
    Screen::SetNativeSize(shape);
    driver.RunFor(PointerLookSeconds);
    driver.WaitOut(shows, TimeoutOf(step));
    for (int look = 0; look < looks; ++look) {
      driver.RunFor(PointerLookSeconds);
      if (const std::string found = fault(); !found.empty()) {
        throw StepFailure(Format("at {0}x{1} ", shape.x, shape.y) + found);
      }
    }
  }
  Screen::SetNativeSize(start);
  driver.RunFor(PointerLookSeconds);
}

/// As `InEveryShape`, failing with the texts that `covered` finds `what` lying over.
void LookInEveryShape(Driver& driver, const Step& step, const std::function<std::string()>& shows, int looks,
                      const std::function<Array<std::string>()>& covered, std::string_view what) {
  InEveryShape(driver, step, shows, looks, [&]() -> std::string {
    const auto found = covered();
    return found.Any() ? std::string(what) + " lies over " + Join(", ", found) : "";
  });
}

/// Fails when, in any of the three shapes and at any point of its bobbing, the pointer's arrow lies over a text, or
/// the middle of a picture or a control, that is not its target's.
void ExpectPointerClear(Driver& driver, const Step& step) {
  LookInEveryShape(
      driver, step,
      []() -> std::string {
        const auto navigator = Engine::Scene::FindComponent<Game::TutorialNavigator>();
        const auto arrow = navigator ? navigator->GetGameObject()->FindDescendant("_arrow") : nullptr;
        return arrow && arrow->IsActiveInHierarchy() ? "" : "no tutorial pointer points at a button";
      },
      PointerLooks, &WhatIsUnderArrow, "the tutorial pointer's arrow");
}

/// The texts that what `isOver` holds lies over, outside it, each part of it taken at `placeOf`: the headers' only, or
/// every one.
Array<std::string> TextsUnder(const std::function<bool(const GameObject&)>& isOver,
                              const std::function<Rect(const VisibleGraphic&)>& placeOf, bool isEverywhere) {
  const Array<VisibleGraphic> graphics = VisibleGraphics();
  Array<Rect> over;
  for (const VisibleGraphic& shown : graphics) {
    if (shown.Alpha > 0 && isOver(*shown.Graphic->GetGameObject())) over.Add(placeOf(shown));
  }
  Array<std::string> covered;
  for (const VisibleGraphic& shown : graphics) {
    const auto text = shown.Graphic.As<Engine::Text>();
    if (!text || text->GetText().empty() || shown.Alpha <= 0) continue;
    const GameObject& object = *text->GetGameObject();
    if (isOver(object) || object.GetComponentInParent<Game::TutorialNavigator>()) continue;
    if (!isEverywhere && !IsBelowNamed(object, "TitleHeader") && !IsBelowNamed(object, "StatusHeader") &&
        !IsBelowNamed(object, "StatusHeaderBilling")) {
      continue;
    }
    if (over.Any([&](const Rect& drawn) { return drawn.Overlaps(shown.ScreenRect); })) {
      covered.Add("\"" + text->GetText() + "\"");
    }
  }
  return covered.Distinct();
}

Array<std::string> TextsUnder(const std::function<bool(const GameObject&)>& isOver, bool isEverywhere) {
  return TextsUnder(
      isOver, [](const VisibleGraphic& shown) { return shown.ScreenRect; }, isEverywhere);
}

/// The texts that the tutorial's banner lies over: the headers' only, or every one.
Array<std::string> TextsUnderBanner(bool isEverywhere) {
  return TextsUnder(
      [](const GameObject& object) {
        return object.GetComponentInParent<Game::TutorialNavigator>() &&
               object.GetComponentInParent<Game::MultiTicker>();
      },
      isEverywhere);
}

/// Fails when, in any of the three shapes, the tutorial's banner lies over a text of the headers, or with `words`
/// over any text.
void ExpectBannerClear(Driver& driver, const Step& step) {
  const bool isEverywhere = step.Count() > 0 && step.Text(0) == "words";
  LookInEveryShape(
      driver, step,
      []() -> std::string {
        const ScreenView view;
        return view.Find({.What = {"MultiTicker"}}).Any() ? "" : "no tutorial banner shows";
      },
      1, [isEverywhere] { return TextsUnderBanner(isEverywhere); }, "the tutorial's banner");
}

const StepDefinition expectBannerClear("expect-banner-clear [words] [timeout=SECONDS]",
                                       "the tutorial's banner shows and lies over no text of the headers (with words: "
                                       "no text at all) at 1280x720, 1024x768 and 2380x1080",
                                       &ExpectBannerClear);

/// The texts that the notices of cleared missions lie over where they stand once slid in, counting each notice that is
/// showing or on its way: the headers' only, or every one.
Array<std::string> TextsUnderNotices(const GameObject& module, bool isEverywhere) {
  return TextsUnder([&](const GameObject& object) { return object.IsChildOf(module); },
                    [](const VisibleGraphic& shown) {
                      const auto cell =
                          shown.Graphic->GetGameObject()->GetComponentInParent<Game::MissionCompletedCell>();
                      return cell ? ScreenRectOf(*cell->GetGameObject()->GetRectTransform()) : shown.ScreenRect;
                    },
                    isEverywhere);
}

/// Announces `count` cleared missions of one group in each of the three shapes and fails when their notices, at any
/// moment until they have gone, lie over a text of the headers, or with `words` over any text.
void ExpectNoticeClear(Driver& driver, const Step& step) {
  const bool isEverywhere = step.Count() > 0 && step.Text(0) == "words";
  const int count = static_cast<int>(step.NumberOption("count", 1));
  const auto first = Game::MissionDetailMaster::FirstOrDefault(
      [](const auto& row) { return row->GetNotifyType() == Game::AchievementNotifyType::Default; });
  if (!first) throw StepFailure("no mission is there to announce");
  const Array<int> missions = Game::MissionDetailMaster::Where([&](const auto& row) {
                                return row->GetNotifyType() == Game::AchievementNotifyType::Default &&
                                       row->NotifyGroupName() == first->NotifyGroupName();
                              })
                                  .Take(count)
                                  .Select([](const auto& row) { return row->Id; });
  if (missions.Count() < count) throw StepFailure(Format("no {0} missions of one group are there to announce", count));
  const auto notice = [] { return Engine::Scene::FindComponent<Game::MissionCompletedModule>(); };
  const Vector2Int start = Screen::NativeSize();
  for (const Vector2Int shape : PointerShapes) {
    Screen::SetNativeSize(shape);
    driver.RunFor(PointerLookSeconds);
    Game::MissionCompletedModule::Play(missions, {}, {});
    driver.WaitOut([&]() -> std::string { return notice() ? "" : "no notice of a cleared mission comes"; },
                   TimeoutOf(step));
    // Once the module has placed them, until the last has left.
    driver.RunFor(PointerLookSeconds);
    for (double waited = 0; notice(); waited += PointerLookSeconds) {
      if (const auto found = TextsUnderNotices(*notice()->GetGameObject(), isEverywhere); found.Any()) {
        throw StepFailure(Format("at {0}x{1} ", shape.x, shape.y) + "the notice of a cleared mission lies over " +
                          Join(", ", found));
      }
      // Those that came before wait their turn in the same place.
      if (waited > NoticesLeaveWithinSeconds) throw StepFailure("the notice of a cleared mission stays");
      driver.RunFor(PointerLookSeconds);
    }
  }
  Screen::SetNativeSize(start);
  driver.RunFor(PointerLookSeconds);
}

const StepDefinition expectNoticeClear("expect-notice-clear [words] [count=N] [timeout=SECONDS]",
                                       "the notices of one or count cleared missions, announced in each of 1280x720, "
                                       "1024x768 and 2380x1080, lie over no text of the headers (with words: no text "
                                       "at all) until they have gone",
                                       &ExpectNoticeClear);

/// Where a sprite in the world shows its picture, through the camera that draws its layer to the screen: the box of
/// the texels that are not clear, in pixels of the current shape. None when no camera shows it, or it shows nothing.
std::optional<Rect> ScreenRectOfSprite(SpriteRenderer& renderer) {
  const auto& sprite = renderer.GetSprite();
  const GameObject& object = *renderer.GetGameObject();
  // An object without a layer of its own is on its parent's.
  const GameObject* layered = &object;
  while (layered->Layer() == 0 && layered->ParentOrNull()) layered = layered->ParentOrNull();
  const auto camera = Engine::Scene::FindComponents<Camera>().FirstOrDefault([&](const auto& seen) {
    return seen->IsActiveAndEnabled() && !seen->TargetTexture() && seen->Sees(layered->Layer());
  });
  if (!sprite || !sprite->Texture || !camera) return std::nullopt;
  // The sprite's area counts its rows from the bottom of the texture, as the mesh does.
  const Bitmap& pixels = sprite->Texture->ReadPixels();
  const Rect area = sprite->Area;
  std::optional<Rect> drawn;
  if (pixels.BytesPerPixel() == 4) {
    const int left = std::max(0, static_cast<int>(area.XMin()));
    const int right = std::min(pixels.Width(), static_cast<int>(std::ceil(area.XMax())));
    const int bottom = std::max(0, static_cast<int>(area.YMin()));
    const int top = std::min(pixels.Height(), static_cast<int>(std::ceil(area.YMax())));
    for (int v = bottom; v < top; ++v) {
      const uint8_t* row = pixels.Row(pixels.Height() - 1 - v);
      for (int u = left; u < right; ++u) {
        if (row[u * 4 + 3] < 32) continue;
        const Rect texel{(u - area.XMin()) / area.width, (v - area.YMin()) / area.height, 1 / area.width,
                         1 / area.height};
        drawn = drawn ? drawn->Union(texel) : texel;
      }
    }
  } else {
    drawn = Rect{0, 0, 1, 1};
  }
  if (!drawn) return std::nullopt;
  Matrix4 toWorld = object.GetTransform()->LocalToWorld();
  for (int axis = 0; axis < 3; ++axis) toWorld.columns[axis] *= renderer.UnitsPerPixel();
  const Vector2 size = renderer.PixelSize();
  const Vector2 corner = -size * sprite->Pivot;
  std::optional<Rect> onScreen;
  for (const Vector2 share : {drawn->Min(), drawn->Max(), Vector2{drawn->XMin(), drawn->YMax()},
                              Vector2{drawn->XMax(), drawn->YMin()}}) {
    const Vector2 local = corner + share * size;
    const Vector2 point = camera->WorldToScreenPoint(toWorld.MultiplyPoint({local.x, local.y, 0})).XY();
    const Rect dot{point.x, point.y, 0, 0};
    onScreen = onScreen ? onScreen->Union(dot) : dot;
  }
  return onScreen;
}

/// Where a picture on a canvas, such as a character standing in a box wider than she is, shows texels that are not
/// clear, as its mesh lays them into its rectangle (whole with empty bands, or cropped), in pixels of the current
/// shape. None when it shows no texture, or only clear texels.
std::optional<Rect> ScreenRectOfPicture(const RawImage& image) {
  const Ref<Texture> texture = image.GetTexture();
  if (!texture) return std::nullopt;
  const Mesh& mesh = const_cast<RawImage&>(image).CurrentMesh();
  if (mesh.Vertices.empty()) return std::nullopt;
  const Rect area = mesh.Bounds();
  std::optional<Rect> uvs;
  for (const Vertex& vertex : mesh.Vertices) {
    const Rect dot{vertex.Uv.x, vertex.Uv.y, 0, 0};
    uvs = uvs ? uvs->Union(dot) : dot;
  }
  const Rect uv = *uvs;
  const Bitmap& pixels = texture->ReadPixels();
  if (area.IsEmpty() || uv.IsEmpty() || pixels.BytesPerPixel() != 4) return std::nullopt;
  // Texture coordinates count their rows from the bottom, the bitmap from the top.
  const float width = static_cast<float>(pixels.Width()), height = static_cast<float>(pixels.Height());
  const int left = std::clamp(static_cast<int>(uv.XMin() * width), 0, pixels.Width());
  const int right = std::clamp(static_cast<int>(std::ceil(uv.XMax() * width)), 0, pixels.Width());
  const int bottom = std::clamp(static_cast<int>(uv.YMin() * height), 0, pixels.Height());
  const int top = std::clamp(static_cast<int>(std::ceil(uv.YMax() * height)), 0, pixels.Height());
  std::optional<Rect> drawn;
  for (int v = bottom; v < top; ++v) {
    const uint8_t* row = pixels.Row(pixels.Height() - 1 - v);
    for (int u = left; u < right; ++u) {
      if (row[u * 4 + 3] < 32) continue;
      const Rect texel{(u / width - uv.XMin()) / uv.width, (v / height - uv.YMin()) / uv.height,
                       1 / (width * uv.width), 1 / (height * uv.height)};
      drawn = drawn ? drawn->Union(texel) : texel;
    }
  }
  if (!drawn) return std::nullopt;
  const RectTransform& transform = *image.GetGameObject()->GetRectTransform();
  std::optional<Rect> onScreen;
  for (const Vector2 share : {drawn->Min(), drawn->Max(), Vector2{drawn->XMin(), drawn->YMax()},
                              Vector2{drawn->XMax(), drawn->YMin()}}) {
    const Vector2 point = LocalToScreenPoint(transform, area.PointAt(share));
    const Rect dot{point.x, point.y, 0, 0};
    onScreen = onScreen ? onScreen->Union(dot) : dot;
  }
  return onScreen;
}

/// Where each thing that the target names lies on the screen, grown by `margin` units of its canvas, in pixels of the
/// current shape; a hair less, so that a gap of just that much passes. A sprite in the world, such as a figure on the
/// stage, and a picture on a canvas count where their pictures are not clear.
Array<Rect> ScreenRectsOfTarget(const Target& target, float margin = 0) {
  const ScreenView view;
  Array<Rect> rects;
  for (const auto& found : view.Find(target)) {
    if (!found->RectTransformOrNull()) {
      const auto sprite = found->GetComponent<SpriteRenderer>();
      if (const auto drawn = sprite ? ScreenRectOfSprite(*sprite) : std::nullopt) rects.Add(*drawn);
      continue;
    }
    const RectTransform& rect = *found->GetRectTransform();
    const auto canvas = Canvas::RootAbove(rect);
    const float pixels = margin > 0 ? margin * (canvas ? canvas->ScaleFactor() : 1) - 0.5f : 0;
    if (const auto picture = found->GetComponent<RawImage>(); picture && picture->GetTexture()) {
      if (const auto drawn = ScreenRectOfPicture(*picture)) rects.Add(drawn->Expanded(std::max(pixels, 0.0f)));
      continue;
    }
    rects.Add(ScreenRectOf(rect).Expanded(std::max(pixels, 0.0f)));
  }
  return rects;
}

/// The first of them; none when it is not on the screen.
std::optional<Rect> ScreenRectOfTarget(const Target& target, float margin = 0) {
  const auto rects = ScreenRectsOfTarget(target, margin);
  return rects.IsEmpty() ? std::nullopt : std::optional(rects.First());
}

/// Fails unless both targets are on the screen.
std::string BothShown(const Target& first, const Target& second) {
  for (const Target* target : {&first, &second}) {
    if (!ScreenRectOfTarget(*target)) return target->Describe() + " is not on the screen";
  }
  return "";
}

/// Fails when, in any of the three shapes, the two lie over each other, such as a button and a panel beside it; with
/// `gap=UNITS`, when they lie closer than that many units of the first one's canvas. With `every`, each thing that the
/// second names counts, not only the first, and each that the first names too.
void ExpectApart(Driver& driver, const Step& step) {
  const Target first = Target::Of(step, 0);
  const Target second = Target::Of(step, 1);
  const bool isEvery = step.Count() > 2 && step.Text(2) == "every";
  if (step.Count() > 2 && !isEvery) throw StepFailure("expect-apart takes two targets and then only every");
  const float gap = static_cast<float>(step.NumberOption("gap", 0));
  LookInEveryShape(
      driver, step, [&] { return BothShown(first, second); }, 1,
      [&]() -> Array<std::string> {
        const auto ones = ScreenRectsOfTarget(first, gap);
        const auto others = ScreenRectsOfTarget(second, 0);
        Array<std::string> over;
        for (int i = 0; i < (isEvery ? others.Count() : std::min(others.Count(), 1)); ++i) {
          const int firstOnes = isEvery ? ones.Count() : std::min(ones.Count(), 1);
          if (!ones.Take(firstOnes).Any([&](const Rect& one) { return one.Overlaps(others[i]); })) continue;
          over.Add(isEvery ? second.Describe() + Format(" (the {0}. in reading order)", i + 1) : second.Describe());
        }
        return over;
      },
      gap > 0 ? first.Describe() + Format(" with {0} around it", gap) : first.Describe());
}

const StepDefinition expectApart("expect-apart TARGET TARGET [every] [gap=UNITS] [timeout=SECONDS]",
                                 "the two show and neither lies over the other at 1280x720, 1024x768 and 2380x1080 "
                                 "(with gap: nor nearer than that many units; with every: nothing that either names "
                                 "over anything that the other names); a sprite on the stage and a picture count where "
                                 "they are not clear",
                                 &ExpectApart);

/// The luminance of an sRGB colour, as contrast between colours is measured.
float LuminanceOf(float r, float g, float b) {
  const auto linear = [](float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

/// How far a text stands out from what it is drawn over: the contrast of its colour, laid over each pixel of the
/// ground in its box, with that pixel, of which the worst tenth is left out, so that a stray spark behind a word
/// does not count. The ground is drawn with the text hidden. The colour is the one drawn: with the tint of the
/// groups above it, as a disabled control's.
float ContrastOf(const Engine::Text& text, const VisibleGraphic& shown) {
  auto& drawn = const_cast<Engine::Text&>(text);
  const Color own = drawn.GetColor();
  const Color color = own * drawn.Tint() * shown.Tint;
  const float alpha = shown.Alpha;
  const Rect box = ScreenRectOf(*text.GetGameObject()->GetRectTransform());
  drawn.SetAlpha(0);
  const Bitmap ground = Rendering::Capture();
  drawn.SetColor(own);
  const float a = std::clamp(color.a * alpha, 0.0f, 1.0f);
  const int left = std::clamp(static_cast<int>(box.XMin()), 0, ground.Width());
  const int right = std::clamp(static_cast<int>(box.XMax()), 0, ground.Width());
  const int bottom = std::clamp(static_cast<int>(box.YMin()), 0, ground.Height());
  const int top = std::clamp(static_cast<int>(box.YMax()), 0, ground.Height());
  Array<float> ratios;
  for (int y = bottom; y < top; ++y) {
    const uint8_t* row = ground.Row(ground.Height() - 1 - y);
    for (int x = left; x < right; ++x) {
      const float r = row[x * 4] / 255.0f, g = row[x * 4 + 1] / 255.0f, b = row[x * 4 + 2] / 255.0f;
      const float behind = LuminanceOf(r, g, b);
      const float over = LuminanceOf(a * color.r + (1 - a) * r, a * color.g + (1 - a) * g, a * color.b + (1 - a) * b);
      ratios.Add((std::max(over, behind) + 0.05f) / (std::min(over, behind) + 0.05f));
    }
  }
  if (ratios.IsEmpty()) return 0;
  std::sort(ratios.begin(), ratios.end());
  return ratios[ratios.Count() / 10];
}

/// Fails when, in any of the three shapes, a text stands out from its ground by less than the ratio of contrast
/// (4.5 unless `ratio=` says otherwise).
void ExpectReadable(Driver& driver, const Step& step) {
  const Target target = Target::Of(step, 0);
  const float least = static_cast<float>(step.NumberOption("ratio", 4.5));
  Ref<Engine::Text> text;
  InEveryShape(
      driver, step,
      [&]() -> std::string {
        const auto found = ScreenView().Find(target);
        if (found.IsEmpty()) return target.Describe() + " is not on the screen";
        // Of the texts found, the one drawn last: where two lie in one place, that is the one seen.
        text = nullptr;
        for (const VisibleGraphic& shown : VisibleGraphics()) {
          const auto each = shown.Graphic.As<Engine::Text>();
          if (!each) continue;
          const GameObject* object = &*each->GetGameObject();
          if (found.Any([object](const auto& one) { return &*one == object; })) text = each;
        }
        return text ? "" : target.Describe() + " is no text";
      },
      1,
      [&]() -> std::string {
        // As it is drawn once the look has been waited for: a control's tint may have been on its way meanwhile.
        const auto shown = VisibleGraphics().FirstOrDefault(
            [&](const VisibleGraphic& each) { return each.Graphic.Get() == text.Get(); });
        if (!shown.Graphic) return target.Describe() + " is no longer on the screen";
        const float ratio = ContrastOf(*text, shown);
        if (ratio >= least) return "";
        return target.Describe() +
               Format(" stands out from its ground by {0:0.0}:1, less than {1:0.0}:1", ratio, least);
      });
}

/// Fails when, in any of the three shapes, a text of the target, or one within it, is drawn under the least size that
/// reads, as a text does on a map that is drawn small.
void ExpectLegible(Driver& driver, const Step& step) {
  const Target target = Target::Of(step, 0);
  InEveryShape(
      driver, step,
      [&]() -> std::string {
        return ScreenView().Find(target).IsEmpty() ? target.Describe() + " is not on the screen" : "";
      },
      1,
      [&]() -> std::string {
        const auto found = ScreenView().Find(target);
        const auto isWithin = [&](const GameObject& object) {
          for (const GameObject* at = &object; at; at = at->ParentOrNull()) {
            if (found.Any([at](const auto& one) { return &*one == at; })) return true;
          }
          return false;
        };
        Array<std::string> small;
        for (const VisibleGraphic& shown : VisibleGraphics()) {
          const auto text = shown.Graphic.As<Engine::Text>();
          if (!text || Trim(text->PlainText()).empty() || shown.Alpha <= 0) continue;
          if (!isWithin(*text->GetGameObject())) continue;
          if (const float size = DrawnSizeOf(*text); size < LeastFontSize - 0.5f) {
            small.Add(Format("\"{0}\" at {1:0}", text->GetText(), size));
          }
        }
        if (small.IsEmpty()) return "";
        return target.Describe() + " draws " + Join(", ", small) + Format(", under {0:0}", LeastFontSize);
      });
}

const StepDefinition expectLegible("expect-legible TARGET [timeout=SECONDS]",
                                   "it shows and, at 1280x720, 1024x768 and 2380x1080, every text of it or within it "
                                   "is drawn at the least size that reads (22) or larger",
                                   &ExpectLegible);

const StepDefinition expectReadable("expect-readable TARGET [ratio=N] [timeout=SECONDS]",
                                    "the text shows and, at 1280x720, 1024x768 and 2380x1080, its colour stands out "
                                    "from what lies behind it by that contrast (4.5 unless given)",
                                    &ExpectReadable);

/// Fails when, in any of the three shapes, the first does not lie wholly within the second, such as a hint that
/// sticks out past the side of its panel; with `gap=UNITS`, when it comes nearer an edge than that many units of the
/// first one's canvas, such as a label that all but touches its frame.
void ExpectInside(Driver& driver, const Step& step) {
  const Target inner = Target::Of(step, 0);
  const Target outer = Target::Of(step, 1);
  const float gap = static_cast<float>(step.NumberOption("gap", 0));
  InEveryShape(
      driver, step, [&] { return BothShown(inner, outer); }, 1,
      [&]() -> std::string {
        const auto one = ScreenRectOfTarget(inner, gap);
        const auto other = ScreenRectOfTarget(outer);
        if (!one || !other) return "";
        // Half a pixel for the rounding of edges that meet.
        constexpr float Slack = 0.5f;
        Array<std::string> past;
        const auto add = [&](const char* side, float by) {
          if (by > Slack) past.Add(Format("the {0} edge by {1} px", side, RoundToInt(by)));
        };
        add("left", other->XMin() - one->XMin());
        add("right", one->XMax() - other->XMax());
        add("bottom", other->YMin() - one->YMin());
        add("top", one->YMax() - other->YMax());
        if (past.IsEmpty()) return "";
        const std::string what = gap > 0 ? inner.Describe() + Format(" with {0} around it", gap) : inner.Describe();
        return what + " sticks out of " + outer.Describe() + " past " + Join(", ", past);
      });
}

const StepDefinition expectInside("expect-inside TARGET TARGET [gap=UNITS] [timeout=SECONDS]",
                                  "the first lies wholly within the second at 1280x720, 1024x768 and 2380x1080 (with "
                                  "gap: and no nearer its edges than that many units)",
                                  &ExpectInside);

/// Lays the tutorial's pointer, with its cover, on a button of a template shown alone, as a screen's tutorial does.
void Point(Driver& driver, const Step& step) {
  const Target target = Target::Of(step, 0);
  Ref<Engine::Button> button;
  driver.WaitOut(
      [&]() -> std::string {
        const auto found = ScreenView().Find(target);
        button = found.IsEmpty() ? nullptr : found.First()->GetComponent<Engine::Button>();
        return button ? "" : target.Describe() + " is no button on the screen";
      },
      TimeoutOf(step));
  Game::TutorialNavigator::Show(button);
  driver.RunFor(PointerLookSeconds);
}

const StepDefinition point("point TARGET [timeout=SECONDS]",
                           "lays the tutorial's pointer on a button, as a screen's tutorial does, for a template "
                           "shown alone",
                           &Point);

const StepDefinition expectPointerClear("expect-pointer-clear [timeout=SECONDS]",
                                        "the tutorial's pointer points at a button, and its arrow lies over no other "
                                        "text, nor the middle of a picture (but a backdrop) or a control, at 1280x720, "
                                        "1024x768 and 2380x1080 while it bobs",
                                        &ExpectPointerClear);

}  // namespace
}  // namespace Tools
