#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/task.h"
#include "pumice/prelude.h"

namespace Pumice::Network {

/// A transfer or a request failed.
class RequestException : public Error {
 public:
  RequestException(uint32_t code, const std::string& message) : Error(message), _code(code) {}

  /// The response's status, 0 when none came; or, from the request client, an `ErrorCode` or a code of the server.
  uint32_t Code() const { return _code; }

 private:
  uint32_t _code;
};

/// Answers whether to try again. It may wait, for example for the player.
using RetryConfirmErrorHandler = std::function<Task<bool>(RequestException)>;

}  // namespace Pumice::Network
