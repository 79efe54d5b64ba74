#pragma once

#include <string>

#include "game/prelude.h"

namespace Game {

struct StatusCodeMessageHelper {
  /// What the player is told about a status of the transport or of the game's server.
  static std::string GetMessage(int statusCode);
  /// Whether a refusal of the game's server has words of its own, where `GetMessage` would only call it a server error.
  static bool HasOwnMessage(int statusCode);
};

}  // namespace Game
