#include <algorithm>
#include <array>
#include <functional>
#include <iostream>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "engine/render/hit_test.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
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
/// From an announcement until its notice has slid in: the module's loading and the 0.3 s of the slide.
constexpr double NoticeSettlingSeconds = 0.8;

bool IsBelowNamed(const GameObject& object, std::string_view name) {
  for (const GameObject* at = &object; at; at = at->ParentOrNull()) {
    if (at->Name() == name) return true;
  }
  return false;
}

/// The texts that the pointer's arrow lies over, outside the opening that it points at.
Array<std::string> TextsUnderArrow() {
  const Array<VisibleGraphic> graphics = VisibleGraphics();
  Array<Rect> arrow;
  Array<Rect> opening;
  for (const VisibleGraphic& shown : graphics) {
    const GameObject& object = *shown.Graphic->GetGameObject();
    if (!object.GetComponentInParent<Game::TutorialNavigator>()) continue;
    if (IsBelowNamed(object, "_arrow")) arrow.Add(shown.ScreenRect);
    if (IsBelowNamed(object, "_unmask") && !IsBelowNamed(object, "_cover")) opening.Add(shown.ScreenRect);
  }
  Array<std::string> covered;
  for (const VisibleGraphic& shown : graphics) {
    const auto text = shown.Graphic.As<Engine::Text>();
    if (!text || text->GetText().empty() || shown.Alpha <= 0) continue;
    if (text->GetGameObject()->GetComponentInParent<Game::TutorialNavigator>()) continue;
    const Rect box = shown.ScreenRect;
    if (opening.Any([&](const Rect& hole) { return hole.Overlaps(box); })) continue;
    if (arrow.Any([&](const Rect& drawn) { return drawn.Overlaps(box); })) covered.Add("\"" + text->GetText() + "\"");
  }
  return covered.Distinct();
}

/// In each of the three shapes: waits until `shows` says nothing is missing, then looks `looks` times, a moment apart,
/// failing with what `covered` finds and `what` lies over; the shape is set back at the end.
void LookInEveryShape(Driver& driver, const Step& step, const std::function<std::string()>& shows, int looks,
                      const std::function<Array<std::string>()>& covered, std::string_view what) {
  const Vector2Int start = Screen::NativeSize();
  for (const Vector2Int shape : PointerShapes) {
    Screen::SetNativeSize(shape);
    driver.RunFor(PointerLookSeconds);
    driver.WaitOut(shows, TimeoutOf(step));
    for (int look = 0; look < looks; ++look) {
      driver.RunFor(PointerLookSeconds);
      if (const auto found = covered(); found.Any()) {
        throw StepFailure(Format("at {0}x{1} ", shape.x, shape.y) + std::string(what) + " lies over " +
                          Join(", ", found));
      }
    }
  }
  Screen::SetNativeSize(start);
  driver.RunFor(PointerLookSeconds);
}

/// Fails when, in any of the three shapes and at any point of its bobbing, the pointer's arrow lies over a text that
/// is not its target's.
void ExpectPointerClear(Driver& driver, const Step& step) {
  LookInEveryShape(
      driver, step,
      []() -> std::string {
        const auto navigator = Engine::Scene::FindComponent<Game::TutorialNavigator>();
        const auto arrow = navigator ? navigator->GetGameObject()->FindDescendant("_arrow") : nullptr;
        return arrow && arrow->IsActiveInHierarchy() ? "" : "no tutorial pointer points at a button";
      },
      PointerLooks, &TextsUnderArrow, "the tutorial pointer's arrow");
}

/// The texts that what `isOver` holds lies over, outside it: the headers' only, or every one.
Array<std::string> TextsUnder(const std::function<bool(const GameObject&)>& isOver, bool isEverywhere) {
  const Array<VisibleGraphic> graphics = VisibleGraphics();
  Array<Rect> over;
  for (const VisibleGraphic& shown : graphics) {
    if (shown.Alpha > 0 && isOver(*shown.Graphic->GetGameObject())) over.Add(shown.ScreenRect);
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

/// Announces a cleared mission in each of the three shapes and fails when its notice, once in place, lies over a text
/// of the headers, or with `words` over any text.
void ExpectNoticeClear(Driver& driver, const Step& step) {
  const bool isEverywhere = step.Count() > 0 && step.Text(0) == "words";
  const auto mission = Game::MissionDetailMaster::FirstOrDefault(
      [](const auto& row) { return row->GetNotifyType() == Game::AchievementNotifyType::Default; });
  if (!mission) throw StepFailure("no mission is there to announce");
  const auto notice = [] { return Engine::Scene::FindComponent<Game::MissionCompletedModule>(); };
  const Vector2Int start = Screen::NativeSize();
  for (const Vector2Int shape : PointerShapes) {
    Screen::SetNativeSize(shape);
    driver.RunFor(PointerLookSeconds);
    Game::MissionCompletedModule::Play({mission->Id}, {}, {});
    driver.WaitOut([&]() -> std::string { return notice() ? "" : "no notice of a cleared mission comes"; },
                   TimeoutOf(step));
    // In place once it has slid in, and before it leaves.
    driver.RunFor(NoticeSettlingSeconds);
    const auto found = TextsUnder(
        [&](const GameObject& object) {
          const auto module = notice();
          return module && object.IsChildOf(*module->GetGameObject());
        },
        isEverywhere);
    if (found.Any()) {
      throw StepFailure(Format("at {0}x{1} ", shape.x, shape.y) + "the notice of a cleared mission lies over " +
                        Join(", ", found));
    }
    driver.WaitOut([&]() -> std::string { return notice() ? "the notice of a cleared mission stays" : ""; },
                   TimeoutOf(step));
  }
  Screen::SetNativeSize(start);
  driver.RunFor(PointerLookSeconds);
}

const StepDefinition expectNoticeClear("expect-notice-clear [words] [timeout=SECONDS]",
                                       "the notice of a cleared mission, announced in each of 1280x720, 1024x768 and "
                                       "2380x1080, lies over no text of the headers (with words: no text at all)",
                                       &ExpectNoticeClear);

/// Fails when, in any of the three shapes, the two lie over each other, such as a button and a panel beside it; with
/// `gap=UNITS`, when they lie closer than that many units of the first one's canvas.
void ExpectApart(Driver& driver, const Step& step) {
  const Target first = Target::Of(step, 0);
  const Target second = Target::Of(step, 1);
  const float gap = static_cast<float>(step.NumberOption("gap", 0));
  // The first one's box grown by the gap, in pixels of the current shape; a hair less, so that the gap itself passes.
  const auto rectOf = [](const Target& target, float margin) -> std::optional<Rect> {
    const ScreenView view;
    const auto found = view.Find(target);
    if (found.IsEmpty() || !found.First()->RectTransformOrNull()) return std::nullopt;
    const RectTransform& rect = *found.First()->GetRectTransform();
    const auto canvas = Canvas::RootAbove(rect);
    const float pixels = margin > 0 ? margin * (canvas ? canvas->ScaleFactor() : 1) - 0.5f : 0;
    return ScreenRectOf(rect).Expanded(std::max(pixels, 0.0f));
  };
  LookInEveryShape(
      driver, step,
      [&]() -> std::string {
        for (const Target* target : {&first, &second}) {
          if (!rectOf(*target, 0)) return target->Describe() + " is not on the screen";
        }
        return "";
      },
      1,
      [&]() -> Array<std::string> {
        const auto one = rectOf(first, gap);
        const auto other = rectOf(second, 0);
        if (one && other && one->Overlaps(*other)) return {second.Describe()};
        return {};
      },
      gap > 0 ? first.Describe() + Format(" with {0} around it", gap) : first.Describe());
}

const StepDefinition expectApart("expect-apart TARGET TARGET [gap=UNITS] [timeout=SECONDS]",
                                 "the two show and neither lies over the other at 1280x720, 1024x768 and 2380x1080 "
                                 "(with gap: nor nearer than that many units)",
                                 &ExpectApart);

const StepDefinition expectPointerClear("expect-pointer-clear [timeout=SECONDS]",
                                        "the tutorial's pointer points at a button, and its arrow lies over no other "
                                        "text at 1280x720, 1024x768 and 2380x1080 while it bobs",
                                        &ExpectPointerClear);

}  // namespace
}  // namespace Tools
