#include "pumice/scene/scene_manager.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/failures.h"
#include "engine/core/set.h"
#include "engine/reactive/subject.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/scene.h"
#include "pumice/config.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/module_slots.h"

namespace Pumice {
namespace {

using Modules = Array<Ref<ModuleBase>>;
using TypeRef = std::reference_wrapper<const Type>;

/// What a scene keeps with its entry of the back stack; copies of the entry share it.
struct EntryMemo : RefCounted {
  Ref<RefCounted> Value;
};

struct BackEntry {
  const Type* Presenter;
  SceneManager::Initializer Initializer;
  Ref<EntryMemo> Memo = New<EntryMemo>();
};

struct ManagerState {
  Ref<ModuleBase> CurrentScene;
  /// Set while the scenes being left close and unload.
  Ref<ModuleBase> IncomingScene;
  Array<BackEntry> SceneLoaderStack;
  Modules LoadedModules;
  bool IsLoading = false;
  /// The scene on screen while its `FinishOpenAsync` runs.
  Ref<ModuleBase> Opening;
  /// The memo of the entry that the change under way loads.
  Ref<EntryMemo> IncomingMemo;
};

ManagerState& State() {
  static auto& state = *new ManagerState;
  return state;
}

/// Outlives a reset, as its listeners do.
Subject<>& Interruptible() {
  static auto& subject = *new Subject<>;
  return subject;
}

Task<Ref<ModuleBase>> LoadSceneFileAsync(TypeRef type) {
  const auto scene = co_await Engine::Scene::LoadAsync(SceneManager::ToSceneName(type));
  if (const auto module = scene->Roots().First()->GetComponent(type)) co_return module.Cast<ModuleBase>();
  co_await scene->UnloadAsync();
  throw InvalidCastError("The scene " + scene->Name() + " holds no " + type.get().Name());
}

// Finished even when whoever asked for it goes meanwhile, as a flow does that fails while the game leaves its screen:
// the module would stay on top of whatever comes next.
Task<> UnloadSceneFileAsync(Ref<ModuleBase> module) {
  Engine::Scene* scene = module->GetGameObject()->GetScene();
  const OutsideAnyFlow alone;
  return scene ? scene->UnloadAsync() : Task<>();
}

/// Tells the listeners if the game has just become interruptible. Runs where nothing may be thrown.
void TellIfInterruptible() noexcept {
  Failures::Contain([] {
    if (SceneManager::IsInterruptible()) Interruptible().OnNext();
  });
}

Task<> WaitForRunningChangeAsync() {
  while (State().IsLoading) co_await NextFrame();
}

/// The modules of a change that is being prepared.
struct Preparation : RefCounted {
  /// Fills the presenter's slots one after the other, reusing what is open.
  Task<> LoadModulesAsync(Ref<ModuleBase> scene) {
    for (const ModuleSlot& slot : ModuleSlotsOf(*scene)) {
      const Type& declared = slot.Kind->ModuleType();
      const Type& type = scene->ModuleTypeFor(*slot.Module, declared);
      if (!type.Is(declared)) throw InvalidCastError(type.Name() + " cannot fill a slot of " + declared.Name());
      auto module = State().LoadedModules.FirstOrDefault([&](const auto& open) { return open->GetType() == type; });
      if (!module || slot.Kind->Policy == SlotPolicy::ForceUnload) {
        module = co_await LoadSceneFileAsync(type);
        Fresh.Add(module);
        co_await module->InitializeAsync();
      }
      co_await module->OnChangeSceneAsync();
      Used.Add(module);
      slot.Module->Assign(module.Untyped());
    }
  }

  Task<> RunAsync(Ref<ModuleBase> scene, SceneManager::Initializer initializer) {
    co_await LoadModulesAsync(scene);
    co_await scene->InitializeAsync();
    if (initializer) co_await initializer(scene);
  }

  Modules Used;
  Modules Fresh;
};

}  // namespace

REGISTER(SceneManager::DebugStarter);

Ref<ModuleBase> SceneManager::CurrentScene() { return State().CurrentScene; }

Ref<RefCounted>& SceneManager::IncomingMemo() {
  static Ref<RefCounted> outsideAnyChange;
  if (!State().IncomingMemo) return outsideAnyChange = nullptr;
  return State().IncomingMemo->Value;
}

Ref<ModuleBase> SceneManager::IncomingScene() {
  return State().IncomingScene ? State().IncomingScene : State().CurrentScene;
}

const Type* SceneManager::CurrentSceneType() {
  const auto& scene = State().CurrentScene;
  return scene ? &scene->GetType() : nullptr;
}

bool SceneManager::IsCurrentScene(const Type& presenter) {
  const Type* current = CurrentSceneType();
  return current && current->Is(presenter);
}

bool SceneManager::IsLoading() { return State().IsLoading; }

bool SceneManager::IsInterruptible() {
  const auto& state = State();
  if (!state.CurrentScene || state.IsLoading) return false;
  const auto* mark = state.CurrentScene->GetType().FindMark<Uninterruptible>();
  return !mark || (mark->UntilOpened && state.Opening != state.CurrentScene);
}

Observable<> SceneManager::OnInterruptible() { return Interruptible(); }

std::string SceneManager::ToSceneName(const Type& module) {
  std::string name = module.Name();
  for (const auto& word : Config::Instance().ToSceneNameRemoveWords) name = Replace(name, word, "");
  return name;
}

Task<> SceneManager::LoadSceneAsync(const Type& presenter, Initializer initializer) {
  if (!initializer && presenter.FindMark<NeedsContext>())
    return Task<>::Failed(
        std::make_exception_ptr(ArgumentError(presenter.Name() + " opens only with what its caller hands it")));
  const OutsideAnyFlow alone;
  return ChangeAndPushAsync(presenter, std::move(initializer));
}

Task<> SceneManager::ChangeAndPushAsync(TypeRef presenter, Initializer initializer) {
  co_await WaitForRunningChangeAsync();
  // The first change leaves the scene that was opened at start-up, without the manager.
  if (!State().CurrentScene) State().CurrentScene = Engine::Scene::FindComponent<ModuleBase>();
  const BackEntry entry{&presenter.get(), initializer};
  co_await LoadAsync(presenter, initializer, [&] {
    if (!presenter.get().FindMark<IgnoreBackScene>()) State().SceneLoaderStack.Add(entry);
  }, entry.Memo);
}

Task<> SceneManager::LoadAsync(TypeRef presenter, Initializer initializer, std::function<void()> changed,
                               Ref<RefCounted> memo) {
  State().IsLoading = true;
  State().IncomingMemo = memo.As<EntryMemo>();
  const Disposable loading([] {
    State().IsLoading = false;
    State().IncomingMemo = nullptr;
    TellIfInterruptible();
  });
  const auto block = Pumice::InputBlockController::BlockWhileHeld();
  const Ref<ModuleBase> before = State().CurrentScene;
  const auto* ahead = presenter.get().FindMark<StartsAhead>();
  const Disposable started = ahead ? ahead->Start() : Disposable();
  const auto loaded = co_await OnLoadSceneAsync(co_await LoadSceneFileAsync(presenter), initializer).Settled();
  // A scene that failed only as it opened is the current one all the same, and needs its way back.
  if (changed && State().CurrentScene != before) changed();
  loaded.Result();
}

Task<> SceneManager::OnLoadSceneAsync(Ref<ModuleBase> scene, Initializer initializer) {
  auto& state = State();
  const Modules resident = state.LoadedModules;
  const auto preparation = New<Preparation>();
  const auto prepared = co_await preparation->RunAsync(scene, initializer).Settled();
  const Modules newModules = preparation->Fresh.Concat({scene});
  if (!prepared.IsSucceeded() && state.CurrentScene) co_await WhenAll(newModules.Select(UnloadSceneFileAsync));
  prepared.Result();

  // A module that the new scene opened while it was prepared is its own, and goes at a later change.
  const Modules openedForIt = state.LoadedModules.Except(resident);
  state.LoadedModules = preparation->Used.Concat(openedForIt);
  Modules oldModules = resident.Except(preparation->Used);
  if (state.CurrentScene) oldModules.Add(state.CurrentScene);
  Engine::Scene::SetActive(scene->GetGameObject()->GetScene());
  state.IncomingScene = scene;
  const Disposable arrived([] { State().IncomingScene = nullptr; });

  auto motions = newModules.Select([](const auto& module) { return module->OpenAsync(); });
  for (const auto& module : oldModules) motions.Add(module->CloseAsync());
  // The change is made however an opening or a closing ends, say on a failed call: the screens left must go, or they
  // would live on unseen behind the new one, out of the manager's reach, and read what is no longer there.
  std::exception_ptr failure;
  for (const auto& motion : motions) {
    const auto moved = co_await motion.Settled();
    if (!moved.IsSucceeded() && !failure) failure = moved.Failure();
  }
  for (const auto& module : newModules) module->_isInitialized = true;
  co_await WhenAll(oldModules.Select(UnloadSceneFileAsync));
  // What the screens left kept to shade their pictures again, or for their next turn, would stay through the next, a
  // live among them.
  Engine::GraphicsDevice::LetGoOfTheScreensSpares();
  if (failure) {
    state.CurrentScene = scene;
    std::rethrow_exception(failure);
  }

  state.Opening = scene;
  for (const auto& module : newModules) {
    Failures::Contain([&] {
      const auto opening = StartFlowOf(module, [&] { return module->FinishOpenAsync(); });
      if (module == scene) {
        opening.Then([scene] {
          if (State().Opening != scene) return;
          State().Opening = nullptr;
          TellIfInterruptible();
        });
      }
      opening.Forget();
    });
  }
  state.CurrentScene = scene;
}

Task<Ref<ModuleBase>> SceneManager::OpenModuleAsync(TypeRef type, Initializer initializer, bool autoUnload) {
  const auto module = co_await LoadSceneFileAsync(type);
  Disposable discard([module] { UnloadSceneFileAsync(module).Forget(); });
  co_await module->InitializeAsync();
  if (initializer) co_await initializer(module);
  co_await module->OpenAsync();
  discard.Detach();

  module->_isInitialized = true;
  if (autoUnload) State().LoadedModules.Add(module);
  StartFlowOf(module, [&] { return module->FinishOpenAsync(); }).Forget();
  co_return module;
}

Task<> SceneManager::UnloadModuleAsync(Ref<ModuleBase> module) {
  co_await module->CloseAsync();
  co_await UnloadSceneFileAsync(module);
  State().LoadedModules.Remove(module);
}

Ref<ModuleBase> SceneManager::FindModule(const Type& type) {
  return State().LoadedModules.FirstOrDefault([&](const auto& module) { return module->GetType().Is(type); });
}

bool SceneManager::CanBack() { return State().SceneLoaderStack.Count() > 1; }

Task<> SceneManager::BackAsync() {
  const OutsideAnyFlow alone;
  return GoBackAsync();
}

Task<> SceneManager::GoBackAsync() {
  // A back asked for while another change ran may find that change has used up the way back, as when the player's
  // back and a screen's own leave at once: it is dropped. Asked for with nowhere to go, it is a fault.
  const bool wasChanging = State().IsLoading;
  co_await WaitForRunningChangeAsync();
  if (!CanBack() && wasChanging) co_return;
  if (!CanBack()) throw InvalidOperationError("There is no scene to go back to");
  auto& stack = State().SceneLoaderStack;
  Disposable restore([before = stack] { State().SceneLoaderStack = before; });
  stack.RemoveLast();
  const BackEntry target = stack.Last();
  co_await LoadAsync(*target.Presenter, target.Initializer, [&] {
    restore.Detach();
    // A presenter may clear the stack as it initializes, meaning to be its only entry.
    if (stack.IsEmpty()) stack.Add(target);
  }, target.Memo);
}

Task<bool> SceneManager::BackToAsync(SceneCondition condition) {
  const OutsideAnyFlow alone;
  return GoBackToAsync(std::move(condition));
}

Task<bool> SceneManager::GoBackToAsync(SceneCondition condition) {
  co_await WaitForRunningChangeAsync();
  auto& stack = State().SceneLoaderStack;
  const int index = stack.FindLastIndex([&](const BackEntry& entry) { return condition(*entry.Presenter); });
  if (index < 0) {
    stack.Clear();
    co_return false;
  }
  Disposable restore([before = stack] { State().SceneLoaderStack = before; });
  const BackEntry target = stack[index];
  stack.Truncate(index);
  co_await LoadAsync(*target.Presenter, target.Initializer, [&] {
    restore.Detach();
    stack.Add(target);
  }, target.Memo);
  co_return true;
}

Task<bool> SceneManager::BackToOrLoadAsync(SceneCondition condition, TypeRef fallback, Initializer initializer) {
  const OutsideAnyFlow alone;
  return GoBackToOrLoadAsync(std::move(condition), fallback, std::move(initializer));
}

Task<bool> SceneManager::GoBackToOrLoadAsync(SceneCondition condition, TypeRef fallback, Initializer initializer) {
  co_await WaitForRunningChangeAsync();
  Disposable restore([before = State().SceneLoaderStack] { State().SceneLoaderStack = before; });
  const bool returned = co_await GoBackToAsync(std::move(condition));
  if (!returned) co_await ChangeAndPushAsync(fallback, initializer);
  restore.Detach();
  co_return returned;
}

Task<> SceneManager::ReloadActiveSceneAsync() {
  const OutsideAnyFlow alone;
  return ReloadAsync();
}

Task<> SceneManager::ReloadAsync() {
  if (State().IsLoading) co_return;
  auto& stack = State().SceneLoaderStack;
  const BackEntry top = stack.Last();
  co_await LoadAsync(*top.Presenter, top.Initializer, [&] {
    if (stack.IsEmpty()) stack.Add(top);
  }, top.Memo);
}

Task<> SceneManager::ReturnAsync(std::function<Task<>()> open) {
  const OutsideAnyFlow alone;
  return OpenAsReturnAsync(std::move(open));
}

Task<> SceneManager::OpenAsReturnAsync(std::function<Task<>()> open) {
  const Ref<EntryMemo> before = State().SceneLoaderStack.IsEmpty() ? nullptr : State().SceneLoaderStack.Last().Memo;
  co_await open();
  auto& stack = State().SceneLoaderStack;
  if (stack.IsEmpty() || stack.Last().Memo == before) co_return;
  const BackEntry opened = stack.RemoveLast();
  const int earlier = stack.FindLastIndex([&](const BackEntry& entry) { return entry.Presenter == opened.Presenter; });
  stack.Truncate(std::max(earlier, 0));
  stack.Add(opened);
}

void SceneManager::PushSceneLoadStack(const Type& presenter, Initializer initializer) {
  if (!presenter.FindMark<IgnoreBackScene>()) State().SceneLoaderStack.Add({&presenter, std::move(initializer)});
}

void SceneManager::DropSceneStack(const SceneCondition& condition) {
  auto& stack = State().SceneLoaderStack;
  while (!condition(*stack.Last().Presenter)) stack.RemoveLast();
}

bool SceneManager::ExistsInStack(const Type& presenter) {
  return State().SceneLoaderStack.Any([&](const BackEntry& entry) { return entry.Presenter == &presenter; });
}

void SceneManager::ClearBackSceneStack() { State().SceneLoaderStack.Clear(); }

void SceneManager::Reset() { State() = {}; }

bool SceneManager::IsOnlyScene() { return !State().CurrentScene && Engine::Scene::Loaded().Count() <= 1; }

Task<> SceneManager::StartAloneAsync(TypeRef presenter, Initializer initializer) {
  const auto scene = Engine::Scene::FindComponents<ModuleBase>().First(
      [presenter](const auto& module) { return module->GetType().Is(presenter); });
  co_await OnLoadSceneAsync(scene, initializer);
  State().SceneLoaderStack.Add({&presenter.get(), initializer});
  TellIfInterruptible();
}

}  // namespace Pumice
