#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/map.h"

namespace Engine {

/// A transfer got no answer.
class TransportError : public IoError {
 public:
  using IoError::IoError;
};

/// One HTTP request, or one read of a local file.
struct WebRequest {
  /// http, https, or "file://" followed by a path exactly as the file system spells it.
  std::string Url;
  /// Makes the request a POST.
  std::optional<Bytes> PostBody;
  Map<std::string, std::string> Headers;
  /// For the whole transfer. Without one, only a connection that stays silent for 30 seconds is given up.
  float TimeoutSeconds = 0;
  /// Receives the body instead of memory. The file is replaced only by a whole, successful answer.
  std::string DestinationPath;
  /// Hears the fraction received in each frame's update, and 1 on success.
  std::function<void(float)> OnProgress;
};

/// How a request ended.
struct WebResponse {
  bool IsSuccess() const { return Error.empty(); }
  /// Empty when the answer lacks it. Case does not matter.
  std::string Header(std::string_view name) const;

  /// 0 when no answer came. A file that was read counts as 200.
  int Status = 0;
  /// Whether the whole answer arrived, whatever its status.
  bool IsAnswered = false;
  /// Empty only for a whole answer with a status of 200 to 299.
  std::string Error;
  Bytes Body;
  Map<std::string, std::string> LowerCaseHeaders;
};

/// Runs the request on the network thread. A failed transfer is reported in the response and never thrown.
Task<WebResponse> SendAsync(WebRequest request);

}  // namespace Engine
