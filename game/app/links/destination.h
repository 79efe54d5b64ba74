#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/async/task.h"
#include "engine/scene/type.h"
#include "game/prelude.h"

namespace Game {

template <class... Arguments>
class Destination;
template <class Signature>
class Question;

/// What destinations ask of the routes that the features declare (route.h); only they and `Route` reach it.
class RouteTable {
  template <class...>
  friend class Destination;
  template <class>
  friend class Question;
  friend class Route;

  static void Want(std::string_view target, bool withArguments);
  /// The opener that code declared for `target`; throws when there is none.
  static const std::any& CodeOpener(std::string_view target, const std::type_info& wanted);
  /// Opens a target to which code hands nothing: its scene, its popup, or its link opener with no parameters.
  static Task<> OpenPlainAsync(std::string_view target);
  static const Type* SceneOf(std::string_view target);
  static const Type* CurrentSceneType();
  static Task<bool> BackToOrOpenAsync(std::function<bool(const Type&)> condition, const Type& scene);
  static Task<> BackToAsync(const Type& scene);
};

/// A target that code in other features opens, with the arguments that it hands over. Each is declared once, in the
/// header of its area under game/app/links/routes/, which only the files that open it include; the target's feature
/// gives it its route beside its presenter or popup (route.h), and `Routes.EachIsDeclaredOnce` fails while a destination
/// has none. A new destination goes into the area of the feature that owns it.
///
///   co_await Routes::DeckEdit.OpenAsync();
///   if (Routes::Club.IsCurrent()) ...
template <class... Arguments>
class Destination {
 public:
  explicit Destination(std::string_view target) : Target(target) { RouteTable::Want(target, sizeof...(Arguments) > 0); }

  std::string_view Target;

  Task<> OpenAsync(Arguments... arguments) const {
    if constexpr (sizeof...(Arguments) == 0) {
      return RouteTable::OpenPlainAsync(Target);
    } else {
      const std::any& open = RouteTable::CodeOpener(Target, typeid(Task<>(*)(Arguments...)));
      return std::any_cast<Task<> (*)(Arguments...)>(open)(std::move(arguments)...);
    }
  }

  /// The scene, once its feature has declared it; none for a popup.
  const Type* SceneType() const { return RouteTable::SceneOf(Target); }
  /// The scene; throws until its feature has declared it.
  const Type& Scene() const {
    if (const Type* type = SceneType()) return *type;
    throw ArgumentError(std::string(Target) + " is no scene that is there");
  }
  /// Goes back to the newest scene of the back stack that fits, or else opens this one. True when it went back.
  Task<bool> BackToOrOpenAsync(std::function<bool(const Type&)> condition) const requires(sizeof...(Arguments) == 0) {
    return RouteTable::BackToOrOpenAsync(std::move(condition), Scene());
  }
  /// Goes back to this scene's newest entry, or else opens it.
  Task<> BackToAsync() const requires(sizeof...(Arguments) == 0) { return RouteTable::BackToAsync(Scene()); }
  /// Whether `scene` is this scene or derives from it.
  bool IsOf(const Type& scene) const {
    const Type* type = SceneType();
    return type && scene.Is(*type);
  }
  bool IsCurrent() const {
    const Type* scene = RouteTable::CurrentSceneType();
    return scene && IsOf(*scene);
  }
};

/// A popup of another feature that answers: `co_await Routes::AdjustLatency.AskAsync(latency)`. Declared as a
/// destination is; the popup's feature gives it its route.
template <class Answer, class... Arguments>
class Question<Answer(Arguments...)> {
 public:
  explicit Question(std::string_view target) : Target(target) { RouteTable::Want(target, true); }

  std::string_view Target;

  Task<Answer> AskAsync(Arguments... arguments) const {
    const std::any& ask = RouteTable::CodeOpener(Target, typeid(Task<Answer>(*)(Arguments...)));
    return std::any_cast<Task<Answer> (*)(Arguments...)>(ask)(std::move(arguments)...);
  }
};

}  // namespace Game
