#pragma once

#include <functional>

#include "engine/reactive/observable.h"

#include "pumice/scene/module_base.h"

namespace Pumice {

/// Nothing, or what prepares a new presenter of class `T`.
template <class Function, class T>
concept SceneInitializer = std::is_null_pointer_v<Function> || std::invocable<const Function&, Ref<T>>;
/// Arguments, not one initializer, that a presenter of class `T` takes as its context, kept as copies.
template <class T, class... Arguments>
concept InitializeArguments = (sizeof...(Arguments) > 0) &&
                              !(sizeof...(Arguments) == 1 && (SceneInitializer<std::decay_t<Arguments>, T> && ...)) &&
                              requires(Ref<T> scene, const std::decay_t<Arguments>&... arguments) {
  scene->InitializeAsync(arguments...);
};

/// Changes from one screen to the next, one change at a time and with input blocked, and remembers the way back.
///
/// A module lives in the template "Scene/" + `ToSceneName` of its class. An initializer hands a new presenter its
/// context; it takes a `Ref<T>` and may return a task. The back stack keeps it and runs it again on the way back, so it
/// should capture data and not the screen that it came from. Other arguments are copied and handed to the presenter's
/// `InitializeAsync`; an initializer is for what has to be worked out anew each time.
///
///   SceneManager::LoadSceneAsync<CardDetailPresenter>(card);
///   SceneManager::LoadSceneAsync<CardListPresenter>([](auto scene) { return scene->InitializeAsync(OwnedCards()); });
class SceneManager {
 public:
  using Initializer = std::function<Task<>(Ref<ModuleBase>)>;
  using SceneCondition = std::function<bool(const Type&)>;

  class DebugStarter;
  template <class T>
  class DebugStarterBase;

  /// The presenter on screen; empty until the first change.
  static Ref<ModuleBase> CurrentScene();
  /// What the scene that a change loads keeps with its entry of the back stack: empty when it opens afresh, and what
  /// it kept there when the player comes back to it. For a presenter that must know how it was opened before its
  /// initializer runs, as when it chooses the kind of a module (`ModuleTypeFor`). Outside a change, a slot of no entry.
  static Ref<RefCounted>& IncomingMemo();
  /// The presenter that the change under way brings on screen, while the ones that it leaves close and are destroyed;
  /// else the current one. What a leaving scene undoes as it goes may depend on where the player is going.
  static Ref<ModuleBase> IncomingScene();
  /// Its class; none until the first change.
  static const Type* CurrentSceneType();
  /// Whether the presenter on screen is a `presenter` or derives from one. While a change is being prepared, it is
  /// still the one that is being left.
  static bool IsCurrentScene(const Type& presenter);
  template <class T>
  static bool IsCurrentScene() {
    return IsCurrentScene(TypeOf<T>());
  }
  static bool IsLoading();
  /// Whether something from outside, such as an incoming link, may lead the player away now: not before the first
  /// change, nor while a change runs, nor while the scene on screen is `Uninterruptible`.
  static bool IsInterruptible();
  /// Tells each time that the game becomes interruptible.
  static Observable<> OnInterruptible();
  static std::string ToSceneName(const Type& module);

  static Task<> LoadSceneAsync(const Type& presenter, Initializer initializer = {});
  template <class T, SceneInitializer<T> Function = std::nullptr_t>
  static Task<> LoadSceneAsync(Function initializer = nullptr) {
    return LoadSceneAsync(TypeOf<T>(), Erase<T>(std::move(initializer)));
  }
  template <class T, class... Arguments>
  requires InitializeArguments<T, Arguments...>
  static Task<> LoadSceneAsync(Arguments&&... arguments) {
    return LoadSceneAsync<T>([... arguments = std::decay_t<Arguments>(std::forward<Arguments>(arguments))](
                                 Ref<T> scene) { return scene->InitializeAsync(arguments...); });
  }

  /// Opens one module outside any change. With `autoUnload` the next change treats it as a resident module.
  template <class T, class Function = std::nullptr_t>
  static Task<Ref<T>> LoadModuleAsync(Function initializer = nullptr, bool autoUnload = true) {
    const auto module = co_await OpenModuleAsync(TypeOf<T>(), Erase<T>(std::move(initializer)), autoUnload);
    co_return module.template As<T>();
  }
  static Task<> UnloadModuleAsync(Ref<ModuleBase> module);
  /// The first resident module that is a `T`, if any.
  template <class T>
  static Ref<T> GetModule() {
    return FindModule(TypeOf<T>()).template As<T>();
  }

  static bool CanBack();
  /// Loads the entry below the top afresh. A failed load leaves the stack as it was, here and in `BackToAsync`.
  static Task<> BackAsync();
  /// Returns to the newest entry that fits, the top one included. Without one, empties the stack and gives false.
  static Task<bool> BackToAsync(SceneCondition condition);
  /// Returns to the newest entry of `T`, or else changes to `T` with `initializer`.
  template <class T, class Function = std::nullptr_t>
  static Task<> BackToAsync(Function initializer = nullptr) {
    return BackToOrLoadAsync([](const Type& scene) { return scene == TypeOf<T>(); }, TypeOf<T>(),
                             Erase<T>(std::move(initializer)));
  }
  /// Returns to the newest entry that fits, or else changes to `T`, which is mostly home. True when it went back.
  template <class T>
  static Task<bool> BackToOrLoadAsync(SceneCondition condition) {
    return BackToOrLoadAsync(std::move(condition), TypeOf<T>(), {});
  }
  /// The same two for a presenter known at run time.
  static Task<> BackToAsync(const Type& presenter) {
    return BackToOrLoadAsync([&presenter](const Type& scene) { return scene == presenter; }, presenter, {});
  }
  static Task<bool> BackToOrLoadAsync(SceneCondition condition, const Type& fallback) {
    return BackToOrLoadAsync(std::move(condition), TypeRef(fallback), {});
  }
  /// Does nothing while a change runs.
  static Task<> ReloadActiveSceneAsync();
  /// Changes by `open`, which opens a screen in a way of its own, as a return to that screen: its entry then takes the
  /// place of the newest earlier entry of its presenter and of every entry above that, or is the only one when there
  /// was none, as `BackToAsync` leaves the stack. What the player passed on the way from it is left behind. A change
  /// that fails, or that pushes no entry, leaves the stack as `open` left it.
  static Task<> ReturnAsync(std::function<Task<>()> open);

  template <class T, class Function = std::nullptr_t>
  static void PushSceneLoadStack(Function initializer = nullptr) {
    PushSceneLoadStack(TypeOf<T>(), Erase<T>(std::move(initializer)));
  }
  static void PushSceneLoadStack(const Type& presenter, Initializer initializer);
  /// Removes entries until the top one fits.
  static void DropSceneStack(const SceneCondition& condition);
  static bool ExistsInStack(const Type& presenter);
  static void ClearBackSceneStack();

  /// Forgets the current scene, the resident modules and the back stack, as at start-up.
  static void Reset();

 private:
  using TypeRef = std::reference_wrapper<const Type>;

  template <class T, class Function>
  static Initializer Erase(Function function) {
    if constexpr (std::is_null_pointer_v<Function>) {
      return {};
    } else {
      return [function](Ref<ModuleBase> module) -> Task<> {
        if constexpr (std::is_base_of_v<Task<>, std::invoke_result_t<const Function&, Ref<T>>>) {
          return function(module.As<T>());
        } else {
          function(module.As<T>());
          return {};
        }
      };
    }
  }

  // A change of scene belongs to no screen: the one that asks for it goes during it. These are its flows.
  static Task<> ChangeAndPushAsync(TypeRef presenter, Initializer initializer);
  static Task<bool> BackToOrLoadAsync(SceneCondition condition, TypeRef fallback, Initializer initializer);
  static Task<> GoBackAsync();
  static Task<bool> GoBackToAsync(SceneCondition condition);
  static Task<bool> GoBackToOrLoadAsync(SceneCondition condition, TypeRef fallback, Initializer initializer);
  static Task<> ReloadAsync();
  static Task<> OpenAsReturnAsync(std::function<Task<>()> open);
  /// `changed` runs once the scene is the current one, even when its opening then fails.
  static Task<> LoadAsync(TypeRef presenter, Initializer initializer, std::function<void()> changed,
                          Ref<RefCounted> memo);
  static Task<> OnLoadSceneAsync(Ref<ModuleBase> scene, Initializer initializer);
  static Task<Ref<ModuleBase>> OpenModuleAsync(TypeRef type, Initializer initializer, bool autoUnload);
  static Task<> StartAloneAsync(TypeRef presenter, Initializer initializer);
  static Ref<ModuleBase> FindModule(const Type& type);
  static bool IsOnlyScene();
};

/// What every scene's starter has in common, for tools that open each scene alone.
class SceneManager::DebugStarter : public Component {
  COMPONENT(DebugStarter, Component);

 public:
  /// The presenter that the starter opens.
  virtual const Type& SceneType() const = 0;
};

/// Put in a presenter's template, lets that scene be opened on its own during development.
template <class T>
class SceneManager::DebugStarterBase : public DebugStarter {
  GENERIC_COMPONENT(DebugStarterBase, (DebugStarter));

 public:
  const Type& SceneType() const final { return TypeOf<T>(); }

 protected:
  /// Prepares what the scene takes for granted.
  virtual Task<> AwakeAsync() { return {}; }
  virtual Task<> InitializeAsync(Ref<T> presenter) { return {}; }

 private:
  void Awake() final {
    if (IsOnlyScene()) StartAsync().Forget();
  }

  Task<> StartAsync() {
    co_await AwakeAsync();
    co_await StartAloneAsync(
        TypeOf<T>(), Erase<T>([self = Ref(this)](Ref<T> presenter) { return self->InitializeAsync(presenter); }));
  }
};

}  // namespace Pumice
