#include <iostream>

#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "game/app/links/custom_href_command.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/home.h"
#include "game/scaffold/standard_scene_base.h"
#include "pumice/scene/module_base.h"
#include "pumice/scene/scene_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_view.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using namespace Game;

/// The scenes that a link opens with nothing handed over. The title is where the game starts again, and is left rather
/// than opened.
Array<std::string> ScenesThatOpenAlone() {
  return Route::ScenesThatOpenAlone().Where([](const std::string& target) { return target != Routes::Title.Target; });
}

/// Half built, a scene shows empty pictures where the caller's card or song should be, or has no name in its header.
Array<std::string> FlawsOf(const Type& scene, const ScreenView& view) {
  Array<std::string> flaws = view.Flaws();
  if (scene.Is<StandardSceneBase>()) {
    const auto named = view.FindActive({.What = {"TitleHeaderModule"}}).Any([](const Ref<GameObject>& header) {
      return header->GetComponentsInChildren<Text>().Any(
          [](const auto& text) { return !Trim(text->PlainText()).empty(); });
    });
    if (!named) flaws.Add("the header names no screen");
  }
  return flaws;
}

/// How long a hurried visit stays: its scene is still animating in.
constexpr double HurriedSeconds = 0.3;

/// Opens each scene by a link to it, which hands it nothing unless a route says what, and waits for it to come to rest.
/// One that needs what the screen before it hands over fails here, is left half built or crashes, until it is marked
/// `NeedsContext`.
void OpenEveryScene(Driver& driver, const Step& step) {
  const std::string advice = ". Mark it MARKS(NeedsContext{}), or give it a route that hands it what it needs";
  const bool isHurried = step.Count() > 0 && step.Text(0) == "hurried";
  Array<std::string> opened;
  for (const std::string& target : ScenesThatOpenAlone()) {
    const Type& scene = *Route::SceneOf(target);
    const std::string name = SceneManager::ToSceneName(scene);
    std::cout << "opening " << target << std::endl;
    driver.WaitForInput();
    CustomHrefCommand::Execute(target);
    driver.WaitOut(
        [&] {
          const bool isOpen = SceneManager::IsCurrentScene(scene) && !SceneManager::IsLoading();
          return isOpen ? "" : "a link did not open " + name + advice;
        },
        TimeoutOf(step));
    opened.Add(name);
    if (isHurried) {
      // Left while it still comes in, as a player who knows the way leaves it.
      driver.RunFor(HurriedSeconds);
      continue;
    }
    driver.WaitForInput();
    driver.WaitOut(
        [&]() -> std::string {
          const auto flaws = FlawsOf(scene, ScreenView());
          return flaws.IsEmpty() ? "" : name + " opened from a link but is not whole: " + Join("; ", flaws) + advice;
        },
        TimeoutOf(step));
  }
  CustomHrefCommand::Execute(std::string(Routes::Home.Target));
  driver.WaitOut([&] { return Routes::Home.IsCurrent() ? "" : "home did not open again"; }, TimeoutOf(step));
  std::cout << "opened from links: " << Join(" ", opened) << std::endl;
}

const StepDefinition openEveryScene(
    "open-every-scene [hurried] [timeout=SECONDS]",
    "follows a link to every scene that is not marked as needing its caller's context, and then to home; each must "
    "open whole. Hurried, it leaves each as soon as it is current, while it still animates",
    &OpenEveryScene);

}  // namespace
}  // namespace Tools
