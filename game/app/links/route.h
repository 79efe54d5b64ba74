#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/async/task.h"
#include "engine/core/array.h"
#include "engine/scene/type.h"
#include "game/app/links/destination.h"
#include "game/prelude.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

/// The way into a scene or a popup, known by the name that links write: "scene:LiveRating", "popup:HelpPopup",
/// "info", "adv". The feature that owns the target declares its route beside the presenter or popup, with that name
/// written out; links and the other features open it only through the route. So renaming a class changes no link,
/// and no feature includes another's presenter to open it.
///
///   // live_rating_presenter.cpp: opens alone, from a link or from `Routes::LiveRating.OpenAsync()`
///   const Route route = Route::ToScene<LiveRatingPresenter>("scene:LiveRating");
///   // a link's parameters, after the name
///   const Route route("scene:StorySelect", [](Route::Parameters parameters) { ... });
///   // what other features hand it, as the destination `Routes::DeckEdit` declares (destination.h)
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
  friend class RouteTable;

  /// What one declaration adds to its target's route.
  struct Parts {
    const Type* Scene = nullptr;
    const Type* Popup = nullptr;
    std::any Code;
    bool CodeTakesArguments = false;
    LinkOpener Link = nullptr;
  };
  Route(std::string_view target, Parts parts);

  template <class Result, class... Arguments>
  static std::any Erase(Task<Result> (*open)(Arguments...)) {
    return open;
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
