/*
 * Sends web requests and, as long as a confirm handler agrees, sends them again after a growing
 * delay.
 */
#include "pumice/asset_management/file_downloader.h"

#include "engine/async/waits.h"

namespace Pumice {
namespace {

constexpr float FirstRetrySeconds = 0.5f;
constexpr float LongestRetrySeconds = 16;

}  // namespace

Task<bool> FileDownloader::DownloadAsync(std::string url, std::string localPath, ProgressCallback onProgress) {
  const WebRequest request{.Url = url, .DestinationPath = localPath, .OnProgress = onProgress};
  co_return (co_await SendWithRetriesAsync(request, RetryConfirm)).IsSuccess();
}

Task<WebResponse> SendWithRetriesAsync(WebRequest request, Network::RetryConfirmErrorHandler retryConfirm) {
  // The waits run 0.5, 1, 2, 4, 8 and 16 seconds, then stay at 16. Only success or the handler
  // ends the loop.
  for (float wait = FirstRetrySeconds;; wait = std::min(wait * 2, LongestRetrySeconds)) {
    WebResponse response = co_await SendAsync(request);
    if (response.IsSuccess() || !retryConfirm) co_return response;
    // Asked before the delay, so a refusal returns the failed response at once.
    if (!co_await retryConfirm(Network::RequestException(response.Status, response.Error))) co_return response;
    co_await Delay(wait, Clock::Unscaled);
  }
}

}  // namespace Pumice
