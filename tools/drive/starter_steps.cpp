#include <iostream>

#include "engine/core/strings.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/ui/popup/popup_root.h"
#include "pumice/scene/scene_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_view.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using Pumice::SceneManager;

/// The starter in a scene's template, if any.
Ref<SceneManager::DebugStarter> StarterOf(const Ref<GameObject>& root) {
  return root->GetComponentsInChildren<SceneManager::DebugStarter>().FirstOrDefault();
}

/// Leaves whatever is open, the popups among the global objects too, as if the game had never run a scene, and loads
/// the template `name` ("Scene/Home" or "Home") as the only scene, as a developer opens one alone. The starter in it is
/// to open its presenter.
void OpenAlone(Driver& driver, std::string name, double timeout) {
  if (name.starts_with("Scene/")) name = name.substr(6);
  if (!Resources::Exists("Scene/" + name)) throw StepFailure("there is no template Scene/" + name);
  driver.WaitForInput();
  SceneManager::Reset();
  // A popup that the scene before opened, such as its first visit's tips, would stand over this one.
  Game::PopupRoot::DestroyAllPopups();
  for (const auto& scene : Array(Engine::Scene::Loaded())) scene->UnloadAsync().Forget();
  driver.WaitOut([] { return Engine::Scene::Loaded().IsEmpty() ? "" : "the open scenes did not unload"; });
  const auto scene = Engine::Scene::Load(name);
  const auto starter = StarterOf(scene->Roots().First());
  if (!starter) throw StepFailure("Scene/" + name + " holds no starter, and cannot be opened alone");
  const Type& presenter = starter->SceneType();
  driver.WaitOut(
      [&]() -> std::string {
        if (SceneManager::IsCurrentScene(presenter) && !SceneManager::IsLoading()) return "";
        return "the starter of Scene/" + name + " did not open " + presenter.Name();
      },
      timeout);
  driver.WaitForInput();
}

/// Opens each scene whose template holds a starter alone, and fails on a starter that no template holds.
void OpenEachAlone(Driver& driver, const Step& step) {
  Array<std::string> scenes;
  Array<const Type*> placed;
  for (const std::string& path : Resources::TemplatePaths()) {
    if (!path.starts_with("Scene/")) continue;
    if (const auto starter = StarterOf(Resources::Load(path))) {
      scenes.Add(path.substr(6));
      placed.Add(&starter->GetType());
    }
  }
  for (const Type* type : Type::All()) {
    // A generic base counts as placed with any starter made from it.
    const bool isPlaced = placed.Any([&](const Type* each) { return each->Is(*type); });
    if (type->Is<SceneManager::DebugStarter>() && type->CanCreate() && !isPlaced)
      throw StepFailure(type->Name() + " is in no scene's template");
  }
  for (const std::string& name : scenes) {
    OpenAlone(driver, name, TimeoutOf(step));
    driver.RunFor(0.5);
    std::cout << "shot " << driver.Shoot("alone_" + name).string() << std::endl;
    // A starter whose sample data does not fit leaves empty pictures and texts that do not fit.
    if (const auto flaws = ScreenView().Flaws(); flaws.Any())
      throw StepFailure(name + " opened alone is not whole:\n  " + Join("\n  ", flaws));
  }
  std::cout << "opened alone by their starters: " << Join(" ", scenes) << std::endl;
}

const StepDefinition alone("alone TEMPLATE [timeout=SECONDS]",
                           "after login: leaves everything and loads one scene's template as the only scene; its "
                           "starter must open the scene",
                           [](Driver& driver, const Step& step) { OpenAlone(driver, step.Text(0), TimeoutOf(step)); });
const StepDefinition aloneEvery(
    "alone-every [timeout=SECONDS]",
    "after login: opens the scene of every starter alone, one after the other, and pictures each; each must "
    "open whole",
    &OpenEachAlone);

}  // namespace
}  // namespace Tools
