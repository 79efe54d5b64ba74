#pragma once

#include <functional>

#include "engine/async/waits.h"
#include "game/prelude.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

/// Sits in a scene's template and opens that scene when a developer loads the template alone, with no scene open
/// before it (`alone Scene/Name` in a drive script, after `login`). In the game it does nothing.
///
/// A starter that needs no context derives from it and adds nothing:
///
///   class HonorDebugStarter : public ZVNDebugStarter<HonorPresenter> {
///     COMPONENT(HonorDebugStarter, ZVNDebugStarter<HonorPresenter>);
///   };
///
/// One whose scene takes a context hands it over in `InitializeAsync`, and prepares sample data in `AwakeAsync`.
template <class T>
class ZVNDebugStarter : public SceneManager::DebugStarterBase<T> {
  GENERIC_COMPONENT(ZVNDebugStarter, (SceneManager::DebugStarterBase<T>));
};

/// Runs what a starter's scene shows after its caller has opened it, once it is open.
inline Task<> ShowOnceOpenAsync(Ref<ModuleBase> scene, std::function<Task<>()> show) {
  while (SceneManager::CurrentScene() != scene) co_await NextFrame();
  co_await show();
}

}  // namespace Game
