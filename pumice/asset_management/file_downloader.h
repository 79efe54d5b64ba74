#pragma once

#include <functional>
#include <string>

#include "engine/device/web_request.h"
#include "pumice/network/request_exception.h"

namespace Pumice {

/// Hears the fraction of a download that has arrived.
using ProgressCallback = std::function<void(float)>;

/// Fetches one address into one file.
class FileDownloader {
 public:
  /// Asked after each failed attempt. Without one the first failure is final.
  static inline Network::RetryConfirmErrorHandler RetryConfirm;

  /// Whether the whole file was written. Otherwise whatever lay at `localPath` is untouched.
  static Task<bool> DownloadAsync(std::string url, std::string localPath, ProgressCallback onProgress = {});
};

/// Repeats a request until it succeeds or `retryConfirm` gives up, waiting longer before each attempt.
Task<WebResponse> SendWithRetriesAsync(WebRequest request, Network::RetryConfirmErrorHandler retryConfirm);

}  // namespace Pumice
