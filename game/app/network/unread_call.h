#pragma once

#include <string>

namespace Game {

/// A call marked `UseRequestToken` that the player may make again once its answer was not read, because it came spoilt
/// or never came: made again with the same request, it carries the same token, which the server answers from its
/// record, so that what the call spends is spent once.
struct UnreadCall {
  /// The token for `request`: the one kept for it, or a new one for another request or once the answer was read.
  const std::string& TokenFor(const std::string& request);
  /// The answer was read, so the next call is another.
  void Read() { Token.clear(); }

  std::string Request;
  std::string Token;
};

}  // namespace Game
