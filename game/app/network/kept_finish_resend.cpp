// The resend: a kept finish going again with its token after each sign-in and before each start, how its failure is
// read, and its start asked again for the server's play index where the finish was refused as of no live open.
#include "game/app/network/kept_finish.h"

#include <memory>
#include <utility>
#include <vector>

#include "game/app/api_client.h"
#include "game/app/network/common_filter.h"
#include "game/app/network/kept_finish_kinds.h"
#include "game/app/network/kept_finish_records.h"
#include "game/app/network/kept_finish_told.h"
#include "game/app/network/return_to_title.h"
#include "game/app/save_data/login_save_data.h"
#include "game/masters/text/live_result_texts.h"
#include "game/masters/text/title_texts.h"
#include "pumice/save_data/save_data.h"
#include "shared/services/api_status_code.h"

namespace Game {

namespace KeptFinish {

Failure Classify(const RpcException& error) {
  using enum ApiStatusCode;
  static const auto& passingRefusals = *new Set<int>{
      ToInt(ApiAlreadyProcessing), ToInt(ReplayUnavailable),    ToInt(NeedToGoTitle),        ToInt(Maintenance),
      ToInt(NeedClientUpdate),     ToInt(TemporaryUnavailable), ToInt(ApiNeedsClientUpdate), ToInt(LoginTokenNotFound),
      ToInt(UserSessionNotValid),  ToInt(UserSessionExpired),   ToInt(AnotherDeviceLogined), ToInt(UserAccessDisabled),
      ToInt(DateHasChanged)};
  // The call may not have reached the server, or its answer not the device: the next try may fare otherwise.
  static const auto& passingFailures =
      *new Set<int>{RpcStatus::Cancelled,         RpcStatus::Unknown,     RpcStatus::DeadlineExceeded,
                    RpcStatus::ResourceExhausted, RpcStatus::Unavailable, RpcStatus::DataLoss};
  if (error.IsRefusal()) return passingRefusals.Contains(error.StatusCode()) ? Failure::MayChange : Failure::Refused;
  return passingFailures.Contains(error.StatusCode()) ? Failure::MayChange : Failure::Repeats;
}

bool MayChange(const RpcException& error) { return Classify(error) == Failure::MayChange; }

bool IsRefusedForGood(const RpcException& error) { return Classify(error) == Failure::Refused; }

namespace {

/// Whether the pipeline answers that status with the way to the title, as a server under maintenance or a session
/// that has expired: whatever was under way ends there.
bool LeadsToTitle(int status) {
  using enum ApiStatusCode;
  static const auto& leading =
      *new Set<int>{ToInt(NeedToGoTitle),       ToInt(Maintenance),        ToInt(NeedClientUpdate),
                    ToInt(UserSessionNotValid), ToInt(UserSessionExpired), ToInt(AnotherDeviceLogined)};
  return leading.Contains(status);
}

/// The statuses that a finish sent again leaves to its sender: all but those that lead to the title.
std::vector<int> SendersStatuses() {
  std::vector<int> handled;
  // The transport's own, all sixteen of them.
  constexpr int LastTransportStatus = 16;
  for (int status = RpcStatus::Cancelled; status <= LastTransportStatus; ++status) handled.push_back(status);
  for (const ApiStatusCode code : EnumValues<ApiStatusCode>()) {
    if (!LeadsToTitle(ToInt(code))) handled.push_back(ToInt(code));
  }
  return handled;
}

/// Goes again with its token; answered, it is forgotten as it arrives. Met by the way to the title, as a server under
/// maintenance or an expired session, its notice has said that the live's result goes again (`KeptNote`), where the
/// player had not heard so: the next ones say nothing more of it.
Task<Bytes> SendOnceAsync(Ref<KeptFinishRecord> kept) {
  const auto sent =
      co_await ApiClient::SendAgainAsync(kept->MethodPath, kept->Arguments, kept->Token, SendersStatuses()).Settled();
  if (!sent.IsSucceeded() && IsReturningToTitle() && !kept->IsToldItGoesAgain) {
    kept->IsToldItGoesAgain = true;
    KeepOrLater(kept);
  }
  co_return sent.Result();
}

/// The finish made again with the play index of the server's record, which its start asked again with its token
/// gives, and a new token, since the server has answered the first with its refusal: on the disk before it goes.
/// The start goes as one answered before, which the server answers from its record alone and refuses when it holds
/// none, so that it never spends again. False when the start cannot be asked, is refused, or gives no other index
/// that can be right; a failure that may go otherwise later fails as the start failed, and the finish stays kept
/// with its start, to be asked again at its next try.
Task<bool> TakeServersIndexAsync(Ref<KeptFinishRecord> kept) {
  if (kept->StartToken.empty() || !AsksStartAgain(kept->MethodPath, kept->StartMethodPath)) co_return false;
  const auto asked = co_await ApiClient::SendAgainAsync(kept->StartMethodPath, kept->StartArguments, kept->StartToken,
                                                        SendersStatuses(), true)
                         .Settled();
  if (!asked.IsSucceeded()) {
    const auto* error = asked.FailureAs<RpcException>();
    // Cut short, as by the way to the title that maintenance shows, it never had its answer either: the finish's
    // refusal, marked as it came, is not for good, and the finish goes again as one unanswered.
    if (!error || !IsRefusedForGood(*error)) {
      AwaitsItsStart(kept->MethodPath);
      asked.Result();
    }
    co_return false;
  }
  std::optional<Bytes> arguments;
  try {
    arguments = WithServersIndex(*kept, asked.Result());
  } catch (const RpcException&) {
    // An answer that cannot be read came spoilt on its way, as the next may not.
    AwaitsItsStart(kept->MethodPath);
    throw;
  } catch (const std::exception&) {
    co_return false;
  }
  if (!arguments) co_return false;
  Bytes formerArguments = std::exchange(kept->Arguments, std::move(*arguments));
  std::string formerToken = std::exchange(kept->Token, CommonFilter::NewRequestToken());
  // Asked once: a finish refused with the server's own index is refused for good.
  std::string startMethodPath = std::exchange(kept->StartMethodPath, {});
  Bytes startArguments = std::exchange(kept->StartArguments, {});
  std::string startToken = std::exchange(kept->StartToken, {});
  try {
    Keep(kept);
  } catch (const SaveDataSerializeException&) {
    // Never sent with its new token while the disk holds the first: it stays kept with its start, its refusal no
    // refusal for good, and is made again at its next try.
    kept->Arguments = std::move(formerArguments);
    kept->Token = std::move(formerToken);
    kept->StartMethodPath = std::move(startMethodPath);
    kept->StartArguments = std::move(startArguments);
    kept->StartToken = std::move(startToken);
    AwaitsItsStart(kept->MethodPath);
    throw;
  }
  co_return true;
}

/// Whether the finish could not be made again with the server's index, for a disk that refuses it.
bool IsUnkept(const Task<Bytes>& sent) { return sent.FailureAs<SaveDataSerializeException>() && !IsReturningToTitle(); }

/// Goes again with its token; refused as of no live open, with the index that its start asked again gives.
Task<Bytes> SendKeptAsync(Ref<KeptFinishRecord> kept) {
  const auto sent = co_await SendOnceAsync(kept).Settled();
  const auto* error = sent.FailureAs<RpcException>();
  if (error && error->Is(ApiStatusCode::LiveAlreadyEnded) && co_await TakeServersIndexAsync(kept)) {
    co_return co_await SendOnceAsync(kept);
  }
  co_return sent.Result();
}

}  // namespace

Task<> SendAgainAsync() {
  // One that could not be read, or that was found empty, is told of before anything is sent.
  co_await TellLostAsync();
  const auto kept = KeptOfSignedIn();
  if (!kept) co_return;
  if (!IsFinish(kept->MethodPath) || kept->Token.empty()) {
    // Read, but no call that can go again: its live is lost, told as one that cannot be read, before it is forgotten.
    co_await TellAsync(LostNote(*LiveOf(*kept)));
    Settle(*kept);
    co_return;
  }
  if (kept->IsRefused) co_return co_await TellRefusedAsync();

  // Those of a sign-in before that never reached home are due now.
  HeldUntilTold().Dispose();
  auto holding = CommonFilter::HoldMissionsCleared();
  const auto sent = co_await SendKeptAsync(kept).Settled();
  // Answered, its live is kept with the answer to be told as home opens.
  if (sent.IsSucceeded()) {
    HeldUntilTold() = std::move(holding);
    co_return;
  }
  holding.Dispose();
  // Kept as it was, with its start: the sign-in goes on, and the finish goes again later.
  if (IsUnkept(sent)) co_return co_await TellAsync(GameText::KeptFinishRemadeUnsavedGoesAgain.Format(kept->Title));
  const auto* error = sent.FailureAs<RpcException>();
  // The way to the title that the pipeline has shown, as a server under maintenance: the sign-in ends there.
  if (!error || LeadsToTitle(error->StatusCode())) sent.Result();
  const Failure failure = Classify(*error);
  if (failure == Failure::Repeats) {
    kept->FailedSignIns = kept->LastFailure == error->StatusCode() ? kept->FailedSignIns + 1 : 1;
    kept->LastFailure = error->StatusCode();
  }
  if (failure == Failure::Refused) co_return co_await GiveUpAsync(kept, Note(*kept, error));
  if (kept->FailedSignIns >= SignInsBeforeGivingUp) co_return co_await GiveUpAsync(kept, GivenUpNote(*kept, false));
  // Counted on the disk before anything is told: a game killed meanwhile has had this sign-in.
  KeepOrLater(kept);
  if (kept->IsToldItGoesAgain) co_return;
  co_await TellAsync(GameText::KeptFinishGoesAgain.Format(kept->Title));
  kept->IsToldItGoesAgain = true;
  KeepOrLater(kept);
}

Task<> SendBeforeStartAsync() {
  for (;;) {
    const auto kept = KeptOfSignedIn();
    if (!kept || !IsFinish(kept->MethodPath) || kept->Token.empty() || kept->IsRefused) co_return;
    auto holding = CommonFilter::HoldMissionsCleared();
    const auto sent = co_await SendKeptAsync(kept).Settled();
    if (sent.IsSucceeded()) {
      HeldUntilTold() = std::move(holding);
      co_return co_await TellCountedAsync();
    }
    holding.Dispose();
    const bool isUnkept = IsUnkept(sent);
    if (!isUnkept) {
      const auto* error = sent.FailureAs<RpcException>();
      if (!error || LeadsToTitle(error->StatusCode())) sent.Result();
      if (IsRefusedForGood(*error)) co_return co_await GiveUpAsync(kept, Note(*kept, error));
    }
    // Given up at the press of あきらめる, before the question closes: a game that ends as it closes has given it up.
    // A disk that refuses the give-up is told, and the player tries again or backs out, the start cancelled and the
    // finish kept to go later.
    const std::string givenUp = GivenUpNote(*kept, true);
    const auto isMarked = std::make_shared<bool>(false);
    const bool retries = co_await AskAsync(
        (isUnkept ? GameText::KeptFinishRemadeUnsavedBeforeStart : GameText::KeptFinishUnsentBeforeStart)
            .Format(kept->Title),
        GameText::GiveUpKeptFinish, GameText::Retry, [kept, givenUp, isMarked](int pressed) {
          if (pressed == 0) *isMarked = MarkChosenGiveUp(kept, givenUp);
        });
    if (retries) continue;
    if (!*isMarked &&
        !co_await KeepGivingUpAsync(kept->Title, [kept, givenUp] { return MarkChosenGiveUp(kept, givenUp); }))
      throw OperationCanceled();
    co_return co_await TellAndForgetAsync(kept, givenUp);
  }
}

}  // namespace KeptFinish

Task<ResponseContext> KeptFinishFilter::SendAsync(Ref<RequestContext> context, Next next) {
  if (!context->Options.IsQuiet && KeptFinish::IsStart(context->MethodPath) &&
      KeptFinish::IsUnanswered(LoginSaveData::Instance()->PlayerId())) {
    co_await KeptFinish::SendBeforeStartAsync();
  }
  co_return co_await next(context);
}

}  // namespace Game
