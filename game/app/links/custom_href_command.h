#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/array.h"
#include "engine/core/enum.h"
#include "game/prelude.h"

namespace Game {

ENUM(CustomHrefType, int, Internal, Scene, External, Popup, Information, Adv);

/// A link in a text from the server or a table: "scene:GachaTop,12", "popup:HelpPopup", "external:https://...",
/// "info:3" or "adv:1,5". Any scene or popup can be named; one that takes parameters has a `Route`.
class CustomHrefCommand {
 public:
  /// What follows the scene's or popup's name; for the other types, the whole value apart at its commas.
  using Parameters = Array<std::string>;

  /// Says how to open a target, from a static object beside it. `target` is "scene:Name", "popup:Name", "info" or
  /// "adv".
  ///
  ///   const CustomHrefCommand::Route route("scene:StorySelect", [](CustomHrefCommand::Parameters parameters) {
  ///     const int season = parameters.Any() ? ParseInt(parameters[0]) : 1;
  ///     return SceneManager::LoadSceneAsync<StorySelectPresenter>([season](auto scene) { scene->Show(season); });
  ///   });
  struct Route {
    using Opener = Task<> (*)(Parameters parameters);
    Route(std::string target, Opener open);
  };

  static CustomHrefCommand Create(std::string_view text);
  static void Execute(std::string_view text) { Create(text).Execute(); }

  /// Starts what the link asks for. Throws for a target that does not exist.
  void Execute() const;

  CustomHrefType HrefType = CustomHrefType::Internal;
  std::string Value;
};

}  // namespace Game
