#include "game/friends/friend_list/friend_button_executor.h"

#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/friends.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/friends_texts.h"
#include "game/ui/popup/message.h"
#include "shared/services/api_status_code.h"
#include "shared/services/friend_service.h"

namespace Game {

namespace {

using Code = ApiStatusCode;
using Result = std::optional<FriendStatus>;

/// The refusals of the friend rules, which each call explains itself.
template <class Operation>
auto Friendly(const Operation& operation) {
  return operation.Handling(Code::FriendRequestIsNotRegistered, Code::FriendRequestAlreadySent,
                            Code::MyFriendRequestSentLimitExceed, Code::TargetFriendPendingLimitExceed,
                            Code::MyFriendLimitExceed, Code::TargetFriendLimitExceed, Code::FriendAlreadyAccepted,
                            Code::FriendRequestDenied, Code::FriendNotFound);
}

Task<Result> ExplainAsync(Code refusal) {
  co_await ShowApiErrorAsync(refusal, {.Title = GameText::Error});
  switch (refusal) {
    case Code::FriendAlreadyAccepted:
      co_return FriendStatus::Friend;
    // Also the answer to a request retried after its first answer was lost: it stands either way.
    case Code::FriendRequestAlreadySent:
      co_return FriendStatus::Sent;
    case Code::FriendRequestIsNotRegistered:
    case Code::FriendNotFound:
      co_return FriendStatus::None;
    default:
      co_return std::nullopt;
  }
}

/// A request leads to one sent, or to a friendship where the other had asked first.
bool IsRequestOutcome(FriendStatus status) {
  return status == FriendStatus::Sent || status == FriendStatus::Friend || status == FriendStatus::FavoriteFriend;
}

/// The relation as the server holds it, read back after an answer that could not be used.
Task<Result> ReadBackAsync(std::int64_t id) {
  const auto profile = co_await ApiClient::Create<IFriendService>().GetUserDetailProfileAsync(id);
  if (!profile || !IsDefined(profile->FriendStatus)) co_return std::nullopt;
  co_return profile->FriendStatus;
}

/// After a request that failed, its answer perhaps lost: the relation that the server holds, kept in `held`, stands
/// for the answer once it could be read, whatever the server made of the request.
Task<bool> ReadBackRequestAsync(std::int64_t id, std::shared_ptr<Result> held) {
  *held = co_await ReadBackAsync(id);
  co_return held->has_value();
}

Task<bool> ConfirmAsync(std::string message) { return ShowConfirmAsync(std::move(message)); }

Task<> NoticeAsync(std::string message) { return ShowMessageAsync(std::move(message)); }

Task<Result> RequestAsync(std::int64_t id) {
  return FriendButtonExecutor::ExecuteButtonAsync(id, FriendButtonType::Request);
}

}  // namespace

const Route requestRoute(Routes::RequestFriend, &RequestAsync);

Task<Result> FriendButtonExecutor::ExecuteButtonAsync(std::int64_t id, FriendButtonType buttonType) {
  const IFriendService friends = ApiClient::Create<IFriendService>();
  switch (buttonType) {
    case FriendButtonType::Release: {
      if (!co_await ConfirmAsync(GameText::FriendDeleteConfirm)) co_return std::nullopt;
      const auto answer = co_await Friendly(friends.DeleteFriendAsync)(id);
      if (answer.IsRefused()) co_return co_await ExplainAsync(answer.Refusal());
      co_await NoticeAsync(GameText::FriendDeleted);
      co_return FriendStatus::None;
    }
    case FriendButtonType::Cancel:
    case FriendButtonType::Deny: {
      const bool cancels = buttonType == FriendButtonType::Cancel;
      if (!co_await ConfirmAsync(cancels ? GameText::FriendRequestCancelConfirm
                                         : GameText::FriendRequestRejectConfirm)) {
        co_return cancels ? FriendStatus::Sent : FriendStatus::Pending;
      }
      // Declining is withdrawing the other's request: the server has one call for both.
      const auto answer = co_await Friendly(friends.CancelFriendRequestAsync)(id);
      if (answer.IsRefused()) co_return co_await ExplainAsync(answer.Refusal());
      co_await NoticeAsync(cancels ? GameText::FriendRequestCanceled
                                   : GameText::FriendRequestRejected);
      co_return FriendStatus::None;
    }
    case FriendButtonType::Approve:
    case FriendButtonType::Request: {
      const bool approves = buttonType == FriendButtonType::Approve;
      if (approves && !co_await ConfirmAsync(GameText::FriendRequestApproveConfirm)) {
        co_return FriendStatus::Pending;
      }
      const auto held = std::make_shared<Result>();
      const auto sent = co_await Friendly(friends.SendFriendRequestAsync)
                            .ReadingBack([id, held] { return ReadBackRequestAsync(id, held); })(id, approves);
      if (!sent) co_return *held;
      const auto& answer = *sent;
      if (answer.IsRefused()) co_return co_await ExplainAsync(answer.Refusal());
      if (!*answer || !IsRequestOutcome((*answer)->Status)) {
        // A relation that no request leads to, as only a damaged answer names, is explained and read back.
        co_await ShowMessageAsync(GameText::ServerErrorOccurred);
        co_return co_await ReadBackAsync(id);
      }
      // Asking a player whose own request waits approves it: the notice says what the server did.
      const FriendStatus status = (*answer)->Status;
      co_await NoticeAsync(status >= FriendStatus::Friend ? GameText::FriendRequestApproved
                                                          : GameText::FriendRequestSent);
      co_return status;
    }
    case FriendButtonType::SetFavorite:
    case FriendButtonType::RemoveFavorite: {
      const bool favourite = buttonType == FriendButtonType::SetFavorite;
      const auto answer = co_await Friendly(friends.SetFavoriteAsync)(id, favourite);
      if (answer.IsRefused()) co_return co_await ExplainAsync(answer.Refusal());
      co_return favourite ? FriendStatus::FavoriteFriend : FriendStatus::Friend;
    }
    case FriendButtonType::Club:
      co_await Routes::Club.OpenAsync(id, false);
      co_return std::nullopt;
  }
  co_return FriendStatus::None;
}

}  // namespace Game
