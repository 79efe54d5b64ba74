#include "game/app/network/error_handling_filter.h"

#include "engine/device/device.h"
#include "game/app/network/return_to_title.h"
#include "game/app/status_code_message_helper.h"
#include "game/screen.h"
#include "shared/services/api_status_code.h"

namespace Game {
namespace {

Task<> TellAsync(std::string message, std::string caption) { return Popup().ShowOkPopupAsync(message, caption); }

Task<bool> AskAsync(std::string message, std::string cancelCaption, std::string okCaption) {
  return Popup().ShowOkCancelPopupAsync(message, cancelCaption, okCaption);
}

Task<> TellAndReturnToTitleAsync(std::string message) {
  co_await TellAsync(message, GameText::ReturnToTitle);
  ReturnToTitle();
}

/// True to retry, with input blocked again by those who still hold a block.
Task<bool> OfferRetryAsync(std::string methodPath) {
  {
    const auto lifted = InputBlockController::ForceReleaseTemporary();
    if (co_await AskAsync(GameText::ServerConnectionFailed, GameText::ReturnToTitle, GameText::Retry)) co_return true;
    const bool losesLive = methodPath == "ILiveService/FinishAsync";
    if (losesLive && !co_await Popup::ConfirmLiveRetireAsync(nullptr)) co_return true;
  }
  InputBlockController::ForceRelease();
  ReturnToTitle();
  co_return false;
}

/// Statuses that mean something only to their caller pass without a word.
Task<> ExplainAsync(RpcException error) {
  if (!ErrorHandlingFilter::HasExplained(error)) co_return;
  const std::string ownText = StatusCodeMessageHelper::GetMessage(error.StatusCode());
  if (error.Is(RpcStatus::Internal)) co_return co_await TellAndReturnToTitleAsync(ownText);

  using enum ApiStatusCode;
  switch (static_cast<ApiStatusCode>(error.StatusCode())) {
    case BadRequest:
    case DataError:
    case UserSessionNotValid:
    case UserSessionExpired:
    case AnotherDeviceLogined: co_return co_await TellAndReturnToTitleAsync(ownText);
    case NeedToGoTitle:
    case Maintenance: co_return co_await TellAndReturnToTitleAsync(error.Detail());
    case ReplayUnavailable: co_return co_await TellAsync(IsBlank(error.Detail()) ? ownText : error.Detail(), "OK");
    case TemporaryUnavailable: co_return co_await TellAsync(error.Detail(), "OK");
    case NeedClientUpdate:
      co_await TellAsync(ownText, GameText::Update);
      Device::OpenUrl(error.Detail());
      co_return ReturnToTitle();
    case ApiNeedsClientUpdate:
      if (co_await AskAsync(ownText, GameText::Cancel, GameText::Update)) Device::OpenUrl(error.Detail());
      co_return;
    default: co_return;
  }
}

Task<ResponseContext> AttemptAsync(Ref<RequestContext> context, ClientFilter::Next next) {
  const auto block = InputBlockController::BlockWhileHeld();
  co_return co_await next(context);
}

}  // namespace

bool ErrorHandlingFilter::HasExplained(const RpcException& error) {
  // One that did not get through has been offered again, and reaches its caller only on the way to the title.
  if (error.Is(RpcStatus::Internal) || error.Is(RpcStatus::Unavailable)) return true;
  using enum ApiStatusCode;
  switch (static_cast<ApiStatusCode>(error.StatusCode())) {
    case BadRequest:
    case DataError:
    case UserSessionNotValid:
    case UserSessionExpired:
    case AnotherDeviceLogined:
    case NeedToGoTitle:
    case Maintenance:
    case ReplayUnavailable:
    case TemporaryUnavailable:
    case NeedClientUpdate:
    case ApiNeedsClientUpdate: return true;
    default: return false;
  }
}

Task<ResponseContext> ErrorHandlingFilter::SendAsync(Ref<RequestContext> context, Next next) {
  for (int resets = 0;;) {
    const auto attempt = co_await AttemptAsync(context, next).Settled();
    const auto* error = attempt.FailureAs<RpcException>();
    if (!error) co_return attempt.Result();

    const bool isUnreachable = error->Is(RpcStatus::Unavailable);
    if (isUnreachable && error->Detail() == "Connection reset by peer" && ++resets <= SilentResetRetries) continue;

    if (!isUnreachable) {
      // For good: the caller may have a dialogue of its own to show.
      InputBlockController::ForceRelease();
      co_await ExplainAsync(*error);
    }
    if (!isUnreachable || !co_await OfferRetryAsync(context->MethodPath)) co_return attempt.Result();
    resets = 0;
  }
}

}  // namespace Game
