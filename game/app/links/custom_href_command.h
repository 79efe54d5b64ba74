#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/enum.h"
#include "game/app/links/route.h"
#include "game/prelude.h"

namespace Game {

ENUM(CustomHrefType, int, Internal, Scene, External, Popup, Information, Adv);

/// A link in a text from the server or a table: "scene:GachaTop,12", "popup:HelpPopup", "external:https://...",
/// "info:3" or "adv:1,5". A scene, a popup, "info" and "adv" lead where their `Route` says, with the parameters after
/// the name.
class CustomHrefCommand {
 public:
  static CustomHrefCommand Create(std::string_view text);
  static void Execute(std::string_view text) { Create(text).Execute(); }

  /// The route that it takes, such as "scene:GachaTop" or "info"; empty for an address and for an internal command.
  std::string Target() const;
  /// What follows the name of a scene or popup; the whole value, apart at its commas, for "info" and "adv".
  Route::Parameters Parameters() const;

  /// Starts what the link asks for. Throws for a target to which no route leads.
  void Execute() const;

  CustomHrefType HrefType = CustomHrefType::Internal;
  std::string Value;
};

}  // namespace Game
