#pragma once

#include "game/prelude.h"
#include "pumice/network/request_exception.h"

namespace Game {

/// Answers the failures of a file's transfer: a few are retried silently, and then the player chooses between another
/// round and the title. Each transfer works on a copy of its own, and those that fail together share one dialogue.
class TransferRetry {
 public:
  static constexpr int SilentRetries = 2;

  Task<bool> operator()(const Network::RequestException& failure);

 private:
  int _failures = 0;
  /// Taken at the first failure.
  CancellationToken _abandoned;
};

}  // namespace Game
