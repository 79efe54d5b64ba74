#pragma once

#include "engine/async/task.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/prelude.h"

namespace Game {

/// Hands a text that ends with a link into the game to the share sheet.
///
/// The template's {0} is the link, which carries `query` (see `DeepLinkManager::CreateQueryString`); the arguments are
/// its {1}, {2} and so on.
class SocialConnectorHelper {
 public:
  template <class... Arguments>
  static Task<std::string> GetShareTextAsync(DefinedGameTextType text, std::string query = {}, Arguments... arguments) {
    const std::string link = co_await GetLinkTextAsync(query);
    co_return text.Format(link, arguments...);
  }

  template <class... Arguments>
  static Task<> ShareAsync(DefinedGameTextType text, std::string query = {}, Arguments... arguments) {
    return OpenSheetAsync(GetShareTextAsync(text, query, arguments...), std::nullopt);
  }

  /// With an empty `imagePath` the picture is the screen.
  template <class... Arguments>
  static Task<> ShareWithScreenshotAsync(DefinedGameTextType text, std::string query = {}, std::string imagePath = {},
                                         Arguments... arguments) {
    return OpenSheetAsync(GetShareTextAsync(text, query, arguments...), imagePath);
  }

  /// Hands `text` to the share sheet once it is made, with the picture at `imagePath`, the screen's when that is empty,
  /// or none without one. A caller that must not share once its own screen has gone makes the text first.
  static Task<> OpenSheetAsync(Task<std::string> text, std::optional<std::string> imagePath);

 private:
  static Task<std::string> GetLinkTextAsync(std::string query);
};

}  // namespace Game
