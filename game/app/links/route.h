#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/async/task.h"
#include "engine/core/array.h"
#include "engine/scene/type.h"
#include "game/prelude.h"
#include "game/ui/popup/not_yet_available.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

template <class... Arguments>
class Destination;
template <class Signature>
class Question;

/// The way into a scene or a popup, known by the name that links write: "scene:LiveRating", "popup:HelpPopup",
/// "info", "adv". The feature that owns the target declares its route beside the presenter or popup, with that name
/// written out; links and the other features open it only through the route. So renaming a class changes no link,
/// and no feature includes another's presenter to open it.
///
///   // live_rating_presenter.cpp: opens alone, from a link or from `Routes::LiveRating.OpenAsync()`
///   const Route route = Route::ToScene<LiveRatingPresenter>("scene:LiveRating");
///   // a link's parameters, after the name
///   const Route route("scene:StorySelect", [](Route::Parameters parameters) { ... });
///   // what other features hand it, as `Routes::DeckEdit` declares
///   const Route route = Route::ToScene<DeckEditPresenter>(Routes::DeckEdit, [](int deckId) { ... });
///
/// A target is declared once; a second declaration fails `Routes.EachIsDeclaredOnce`.
class Route {
 public:
  using Parameters = Array<std::string>;
  using LinkOpener = Task<> (*)(Parameters parameters);

  /// Opens `target` with a link's parameters.
  Route(std::string_view target, LinkOpener open);

  /// A scene that opens with nothing handed to it. One marked `NeedsContext` only says so to a link.
  template <class Presenter>
  static Route ToScene(std::string_view target) {
    return Route(target, {.Scene = &TypeOf<Presenter>(),
                          .Code = Erase(+[] { return SceneManager::LoadSceneAsync<Presenter>(); })});
  }
  /// A scene that a link opens with its parameters.
  template <class Presenter>
  static Route ToScene(std::string_view target, LinkOpener open) {
    return Route(target, {.Scene = &TypeOf<Presenter>(), .Link = open});
  }
  template <class Presenter>
  static Route ToScene(const Destination<>& destination);
  /// A scene that others open with what it needs; a link cannot, unless a link opener is declared as well.
  template <class Presenter, class... Arguments>
  static Route ToScene(const Destination<Arguments...>& destination,
                       std::type_identity_t<Task<> (*)(Arguments...)> open);
  /// What code opens with arguments, that is no scene of its own (a popup, a flow).
  template <class... Arguments>
  Route(const Destination<Arguments...>& destination, std::type_identity_t<Task<> (*)(Arguments...)> open)
      : Route(destination.Target, {.Code = Erase(open), .CodeTakesArguments = sizeof...(Arguments) > 0}) {}
  /// A popup that answers what code asks, as `Routes` declares it.
  template <class Answer, class... Arguments>
  Route(const Question<Answer(Arguments...)>& question, std::type_identity_t<Task<Answer> (*)(Arguments...)> ask)
      : Route(question.Target, {.Code = Erase(ask), .CodeTakesArguments = true}) {}
  /// A popup that shows with its plain `ShowAsync`.
  template <class Popup>
  static Route ToPopup(std::string_view target) {
    return Route(target, {.Popup = &TypeOf<Popup>()});
  }
  /// A target whose feature is still to come: links and code that go there are told 準備中です。.
  static Route Later(std::string_view target, Upcoming feature);

  /// Opens what a link names, with the link's parameters. Throws for a name that no route declares; a scene that
  /// needs what its caller hands it leaves the player where they are.
  static Task<> FollowAsync(std::string_view target, Parameters parameters = {});
  /// Whether a link to `target` would find a route.
  static bool Exists(std::string_view target);
  /// The scene that a route opens, once its feature has declared it.
  static const Type* SceneOf(std::string_view target);
  /// Every declared target, in the order of declaration.
  static Array<std::string> Targets();
  /// The scenes that a link opens with no parameters and nothing else handed over.
  static Array<std::string> ScenesThatOpenAlone();
  /// Targets declared twice, and destinations that nothing declares: each is a fault of the tree.
  static Array<std::string> Faults();

 private:
  template <class...>
  friend class Destination;
  template <class>
  friend class Question;

  /// What one declaration adds to its target's route.
  struct Parts {
    const Type* Scene = nullptr;
    const Type* Popup = nullptr;
    std::any Code;
    bool CodeTakesArguments = false;
    LinkOpener Link = nullptr;
    std::optional<Upcoming> Later;
  };
  Route(std::string_view target, Parts parts);

  template <class Result, class... Arguments>
  static std::any Erase(Task<Result> (*open)(Arguments...)) {
    return open;
  }
  /// The opener that code declared for `target`; throws when there is none.
  static const std::any& CodeOpener(std::string_view target, const std::type_info& wanted);
  /// The feature that `target` waits for, if it is a later one.
  static const Upcoming* LaterFeature(std::string_view target);
  static void Want(std::string_view target, bool withArguments);
  /// Opens a target to which code hands nothing: its scene, its popup, or its link opener with no parameters.
  static Task<> OpenPlainAsync(std::string_view target);
};

/// A target that code in other features opens, with the arguments that it hands over. Declared once, in
/// game/app/links/routes.h; the target's feature gives it its route.
///
///   co_await Routes::DeckEdit.OpenAsync();
///   if (Routes::Club.IsCurrent()) ...
template <class... Arguments>
class Destination {
 public:
  explicit Destination(std::string_view target) : Target(target) { Route::Want(target, sizeof...(Arguments) > 0); }

  std::string_view Target;

  Task<> OpenAsync(Arguments... arguments) const {
    if constexpr (sizeof...(Arguments) == 0) {
      return Route::OpenPlainAsync(Target);
    } else {
      if (const Upcoming* later = Route::LaterFeature(Target)) {
        NotYetAvailable(*later);
        return {};
      }
      const std::any& open = Route::CodeOpener(Target, typeid(Task<>(*)(Arguments...)));
      return std::any_cast<Task<> (*)(Arguments...)>(open)(std::move(arguments)...);
    }
  }

  /// Whether its feature is not there yet, so that opening it says 準備中です。.
  bool IsStillToCome() const { return Route::LaterFeature(Target) != nullptr; }
  /// The scene, once its feature has declared it; none for a popup or a scene still to come.
  const Type* SceneType() const { return Route::SceneOf(Target); }
  /// The scene; throws until its feature has declared it.
  const Type& Scene() const {
    if (const Type* type = SceneType()) return *type;
    throw ArgumentError(std::string(Target) + " is no scene that is there");
  }
  /// Goes back to the newest scene of the back stack that fits, or else opens this one. True when it went back.
  Task<bool> BackToOrOpenAsync(SceneManager::SceneCondition condition) const
    requires(sizeof...(Arguments) == 0)
  {
    return SceneManager::BackToOrLoadAsync(std::move(condition), Scene());
  }
  /// Goes back to this scene's newest entry, or else opens it.
  Task<> BackToAsync() const
    requires(sizeof...(Arguments) == 0)
  {
    return SceneManager::BackToAsync(Scene());
  }
  /// Whether `scene` is this scene or derives from it.
  bool IsOf(const Type& scene) const {
    const Type* type = SceneType();
    return type && scene.Is(*type);
  }
  bool IsCurrent() const {
    const Type* scene = SceneManager::CurrentSceneType();
    return scene && IsOf(*scene);
  }
};

/// A popup of another feature that answers: `co_await Routes::AdjustLatency.AskAsync(latency)`. Declared once, in
/// game/app/links/routes.h; the popup's feature gives it its route.
template <class Answer, class... Arguments>
class Question<Answer(Arguments...)> {
 public:
  explicit Question(std::string_view target) : Target(target) { Route::Want(target, true); }

  std::string_view Target;

  Task<Answer> AskAsync(Arguments... arguments) const {
    const std::any& ask = Route::CodeOpener(Target, typeid(Task<Answer>(*)(Arguments...)));
    return std::any_cast<Task<Answer> (*)(Arguments...)>(ask)(std::move(arguments)...);
  }
};

template <class Presenter>
Route Route::ToScene(const Destination<>& destination) {
  return ToScene<Presenter>(destination.Target);
}

template <class Presenter, class... Arguments>
Route Route::ToScene(const Destination<Arguments...>& destination,
                     std::type_identity_t<Task<> (*)(Arguments...)> open) {
  return Route(destination.Target,
               {.Scene = &TypeOf<Presenter>(), .Code = Erase(open), .CodeTakesArguments = sizeof...(Arguments) > 0});
}

}  // namespace Game
