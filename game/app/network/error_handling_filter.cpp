#include "game/app/network/error_handling_filter.h"

#include <memory>

#include "engine/device/device.h"
#include "game/app/network/kept_finish.h"
#include "game/app/network/return_to_title.h"
#include "game/app/status_code_message_helper.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "pumice/input/input_block_controller.h"
#include "shared/services/api_status_code.h"

namespace Game {
namespace {

// The pipeline's dialogues hold up every call that comes after theirs, so touches give way to them: a scene change or
// an animation begun meanwhile blocks the rest of the screen only once they are answered.

Task<> TellAsync(std::string message, std::string caption) {
  const auto reachable = InputBlockController::GiveWayWhileHeld();
  co_await ShowMessageAsync(message, caption);
}

Task<bool> AskAsync(std::string message, std::string cancelCaption, std::string okCaption) {
  const auto reachable = InputBlockController::GiveWayWhileHeld();
  co_return co_await ShowConfirmAsync(message, cancelCaption, okCaption);
}

Task<> TellAndReturnToTitleAsync(std::string message) {
  co_await TellAsync(message, GameText::ReturnToTitle);
  ReturnToTitle();
}

/// A dialogue's words, and after them, where there is one, a note of what the failure means for the call's own flow.
std::string WithNote(std::string words, const std::string& note) {
  return note.empty() ? words : std::move(words) + "\n\n" + note;
}

/// True to retry, with input blocked again by those who still hold a block.
Task<bool> OfferRetryAsync(std::string methodPath, std::string keptNote) {
  {
    const auto reachable = InputBlockController::GiveWayWhileHeld();
    const bool losesLive = methodPath == "ILiveService/FinishAsync";
    // Any other finish stays kept on the way to the title, and the player reads so before choosing it.
    const std::string question =
        losesLive ? GameText::ServerConnectionFailed : WithNote(GameText::ServerConnectionFailed, keptNote);
    if (co_await AskAsync(question, GameText::ReturnToTitle, GameText::Retry)) co_return true;
    // Asked as the live's own retire asks, which says what it costs: a growth battle's voltage stays spent.
    const std::string kept = KeptFinish::RetireQuestion(methodPath);
    const std::string retire = kept.empty() ? std::string(GameText::LiveRetireConfirm) : kept;
    // Told that the play's data is given up and what that costs, the player has chosen so at the OK: it goes no more,
    // though the game ends as the question closes.
    // One that the disk refuses is told, and the player tries it again or backs out to the retry.
    const auto isGivenUp = std::make_shared<bool>(true);
    const auto givesUp = Popup().OnPressed([methodPath, isGivenUp](int pressed) {
      if (pressed == 1) *isGivenUp = KeptFinish::GiveUp(methodPath);
    });
    if (losesLive && !co_await givesUp.ShowOkCancelPopupAsync(retire)) co_return true;
    if (!*isGivenUp && !co_await KeptFinish::GiveUpUnwrittenAsync(methodPath)) co_return true;
  }
  InputBlockController::ForceRelease();
  ReturnToTitle();
  co_return false;
}

std::string OwnText(const RpcException& error) { return StatusCodeMessageHelper::GetMessage(error.StatusCode()); }

Task<> TellOwnTextAndReturnAsync(RpcException error, std::string note) {
  return TellAndReturnToTitleAsync(WithNote(OwnText(error), note));
}

Task<> TellDetailAndReturnAsync(RpcException error, std::string note) {
  return TellAndReturnToTitleAsync(WithNote(error.Detail(), note));
}

Task<> TellWhyToWaitAsync(RpcException error, std::string note) {
  return TellAsync(WithNote(IsBlank(error.Detail()) ? OwnText(error) : error.Detail(), note), "OK");
}

Task<> TellDetailAsync(RpcException error, std::string note) { return TellAsync(WithNote(error.Detail(), note), "OK"); }

/// The call failed on the way or its answer could not be read: the flow that made it ends, and its screen stays.
Task<> TellOwnTextAsync(RpcException error, std::string note) {
  return TellAsync(WithNote(OwnText(error), note), "OK");
}

Task<> UpdateAsync(RpcException error, std::string note) {
  co_await TellAsync(WithNote(OwnText(error), note), GameText::Update);
  Device::OpenUrl(error.Detail());
  ReturnToTitle();
}

Task<> OfferUpdateAsync(RpcException error, std::string note) {
  if (co_await AskAsync(WithNote(OwnText(error), note), GameText::Cancel, GameText::Update)) {
    Device::OpenUrl(error.Detail());
  }
}

using Explanation = Task<> (*)(RpcException error, std::string note);

/// What the pipeline says of a status that has more to it than its own words.
const Map<int, Explanation>& Explanations() {
  using enum ApiStatusCode;
  static const auto& explanations =
      *new Map<int, Explanation>{{RpcStatus::Internal, &TellOwnTextAndReturnAsync},
                                 {RpcStatus::Cancelled, &TellOwnTextAsync},
                                 {RpcStatus::Unknown, &TellOwnTextAsync},
                                 {RpcStatus::ResourceExhausted, &TellOwnTextAsync},
                                 {RpcStatus::DataLoss, &TellOwnTextAsync},
                                 {ToInt(BadRequest), &TellOwnTextAndReturnAsync},
                                 {ToInt(DataError), &TellOwnTextAndReturnAsync},
                                 {ToInt(UserSessionNotValid), &TellOwnTextAndReturnAsync},
                                 {ToInt(UserSessionExpired), &TellOwnTextAndReturnAsync},
                                 {ToInt(AnotherDeviceLogined), &TellOwnTextAndReturnAsync},
                                 {ToInt(NeedToGoTitle), &TellDetailAndReturnAsync},
                                 {ToInt(Maintenance), &TellDetailAndReturnAsync},
                                 {ToInt(ReplayUnavailable), &TellWhyToWaitAsync},
                                 {ToInt(TemporaryUnavailable), &TellDetailAsync},
                                 {ToInt(NeedClientUpdate), &UpdateAsync},
                                 {ToInt(ApiNeedsClientUpdate), &OfferUpdateAsync}};
  return explanations;
}

/// Whether the call may not have reached the server, or its answer not the client, so that trying again may help.
bool IsUnreachable(const RpcException& error) {
  return error.Is(RpcStatus::Unavailable) || error.Is(RpcStatus::DeadlineExceeded);
}

bool IsHandledByCaller(const RequestContext& context, const RpcException& error) {
  return std::ranges::find(context.Options.HandledStatuses, error.StatusCode()) !=
         context.Options.HandledStatuses.end();
}

/// The refusal as its caller meets it once the player has been told. One that took the player to the title ends the
/// caller's flow with the screen it was on, so that no caller that settles a failure goes on over the title.
[[noreturn]] void ThrowExplained(RpcException error) {
  if (IsReturningToTitle()) throw OperationCanceled();
  error.MarkExplained();
  throw error;
}

/// A dialogue of the pipeline belongs to no screen: the caller's popup may close while the player reads it.
template <class Dialogue>
auto AsServiceAsync(Dialogue dialogue) {
  const OutsideAnyFlow service;
  return dialogue();
}

Task<ResponseContext> AttemptAsync(Ref<RequestContext> context, ClientFilter::Next next) {
  const auto block = InputBlockController::BlockWhileHeld();
  co_return co_await next(context);
}

}  // namespace

Task<> ErrorHandlingFilter::ExplainAsync(RpcException error, std::string methodPath) {
  if (!methodPath.empty()) return ExplainFinishAsync(std::move(methodPath), std::move(error));
  return ExplainWithNoteAsync(std::move(error), "");
}

Task<> ErrorHandlingFilter::ExplainWithNoteAsync(RpcException error, std::string note) {
  const auto explain = Explanations().GetValueOrDefault(error.StatusCode());
  co_await (explain ? explain : &TellOwnTextAsync)(error, note);
}

Task<> ErrorHandlingFilter::RefuseAnswerAsync(std::string what) {
  const RpcException error(RpcStatus::DataLoss, "The answer holds " + what + " that cannot be right.");
  co_await ExplainAsync(error);
  ThrowExplained(error);
}

Task<> ErrorHandlingFilter::RefuseAnswerAndReturnAsync(std::string what) {
  const RpcException error(RpcStatus::DataLoss, "The answer holds " + what + " that cannot be right.");
  co_await TellAndReturnToTitleAsync(OwnText(error));
  ThrowExplained(error);
}

// A live's finish refused for good tells with the refusal what the live cost, which nothing gives back; one that
// failed otherwise stays kept, and the player hears that its result goes again.
Task<> ErrorHandlingFilter::ExplainFinishAsync(std::string methodPath, RpcException error) {
  const std::string note = KeptFinish::IsRefusedForGood(error) ? KeptFinish::RefusalNote(methodPath, error)
                                                               : KeptFinish::KeptNote(methodPath);
  if (note.empty()) co_return co_await ExplainAsync(error);
  // The note stands alone where it says why, and where a refusal has neither words of its own nor more to it to go
  // before it: the server refused the live or is not done with it, and did not fail.
  const bool isWordless = error.IsRefusal() && !StatusCodeMessageHelper::HasOwnMessage(error.StatusCode()) &&
                          !Explanations().ContainsKey(error.StatusCode());
  if (KeptFinish::SaysWhy(methodPath, error) || isWordless) co_return co_await TellAsync(note, "OK");
  co_await ExplainWithNoteAsync(error, note);
}

Task<ResponseContext> ErrorHandlingFilter::SendAsync(Ref<RequestContext> context, Next next) {
  if (context->Options.IsQuiet) return SendQuietlyAsync(std::move(context), std::move(next));
  return SendForPlayerAsync(std::move(context), std::move(next));
}

Task<ResponseContext> ErrorHandlingFilter::SendQuietlyAsync(Ref<RequestContext> context, Next next) {
  for (int resets = 0;;) {
    const auto attempt = co_await next(context).Settled();
    const auto* error = attempt.FailureAs<RpcException>();
    const bool isReset = error && IsUnreachable(*error) && error->Detail() == "Connection reset by peer";
    if (!isReset || ++resets > SilentResetRetries) co_return attempt.Result();
  }
}

Task<ResponseContext> ErrorHandlingFilter::SendForPlayerAsync(Ref<RequestContext> context, Next next) {
  for (int resets = 0;;) {
    const auto attempt = co_await AttemptAsync(context, next).Settled();
    const auto* error = attempt.FailureAs<RpcException>();
    if (!error) co_return attempt.Result();

    const bool isUnreachable = IsUnreachable(*error);
    if (isUnreachable && error->Detail() == "Connection reset by peer" && ++resets <= SilentResetRetries) continue;
    // The caller may have a dialogue of its own to show, or none, for a call that the player did not ask for; one
    // that handles a server out of reach is offered no retry either.
    if (IsHandledByCaller(*context, *error)) {
      KeptFinish::Refused(context->MethodPath, *error, false);
      InputBlockController::ForceRelease();
      co_return attempt.Result();
    }
    if (!isUnreachable) {
      // For good.
      InputBlockController::ForceRelease();
      // A live's finish refused so goes no more from here: a game ended while it is told tells it after the next
      // sign-in.
      KeptFinish::Refusing(context->MethodPath, *error);
      co_await AsServiceAsync([&] { return ExplainFinishAsync(context->MethodPath, *error); });
      KeptFinish::Refused(context->MethodPath, *error, true);
    }
    const auto offer = [&] { return OfferRetryAsync(context->MethodPath, KeptFinish::KeptNote(*context)); };
    if (!isUnreachable || !co_await AsServiceAsync(offer)) {
      ThrowExplained(*error);
    }
    resets = 0;
  }
}

}  // namespace Game
