#pragma once

#include <exception>

#include "engine/async/task.h"
#include "engine/rpc/service.h"
#include "game/prelude.h"
#include "shared/services/api_status_code.h"
#include "shared/services/transfer_user_info.h"

namespace Shared {
struct SNSDeepLinkData;
}

namespace Game {

class SimplePopup;

/// A failure of the platform's own sign-in, with the platform's error code (1001 when the player cancelled it).
class AppleLoginFailureException : public std::exception {
 public:
  explicit AppleLoginFailureException(int error) : Error(error) {}
  const char* what() const noexcept override { return "The platform's sign-in failed."; }

  int Error;
};

/// Links the account to a sign-in of an outside service, removes that link, or takes over the account that a sign-in
/// is linked to. The player signs in in the browser at an address that the server gives, and the server sends the
/// outcome back into the game as a link with the query "sns". Nothing of a flow is kept on the device: a flow that the
/// game's end interrupted goes on from that link alone, which the title hands to `DoRegisterAsync` or
/// `DoTransferAsync`.
///
/// A manager runs one register flow and one transfer flow at a time; a new start cancels the older flow of its kind.
/// A flow yields its outcome or the refusal that the server gave, in a call's answer or in the link that returns; any
/// other failure of the server's has been explained by the request pipeline and is thrown, as is the platform's
/// sign-in's. A player who declines or closes a step cancels the flow. The callers say what came of it.
class SNSLoginManagerBase : public RefCounted {
 public:
  NESTED_ENUM(ActionType, int, None, Register, Transfer);
  using LinkAnswer = Answer<void, ApiStatusCode>;
  /// The login token of the account taken over.
  using TakeOverAnswer = Answer<std::string, ApiStatusCode>;

  virtual ~SNSLoginManagerBase() = default;

  virtual TransferType GetTransferType() const = 0;

  /// Links the account, or with `isContinueByAppQuit`, finishes the link that `continueData` brings.
  Task<LinkAnswer> DoRegisterAsync(bool isContinueByAppQuit = false,
                                   Ref<Shared::SNSDeepLinkData> continueData = nullptr);
  Task<TakeOverAnswer> DoTransferAsync(bool isContinueByAppQuit = false,
                                       Ref<Shared::SNSDeepLinkData> continueData = nullptr);
  /// Removes the link at once; refused as `TransferUserNotFound` when the server knows of none.
  Task<LinkAnswer> CancelResisterAsync();

  ActionType CurrentActionType() const { return _actionType; }
  virtual void Dispose() {}

 protected:
  /// The service's first leg of each flow, which ends when its outcome is known.
  virtual Task<> RegisterAsync() = 0;
  virtual Task<> TransferAsync() = 0;

  /// Asks, opens the server's sign-in address in the browser and waits for the link that answers it. Ends when the
  /// player declines, or when the link has come (its handling then goes on alone); cancelled when the player closes
  /// the wait.
  Task<> ShowAuthBrowserAsync();
  Task<> OnCallbackFromAuthBrowserAsync(Ref<Shared::SNSDeepLinkData> data);
  Task<> RequestTransferByBrowserAsync(std::string transactionKey);
  /// The sign-in page inside the game instead of the browser: its answer, a link of the game's scheme, is taken as if
  /// it had come from outside.
  Task<> ShowWebViewAsync(std::string url);
  Task<> ShowRegisterOverwriteConfirmationPopup(Ref<TransferUserInfo> userInfo);
  Task<> ShowTransferConfirmationPopup(Ref<TransferUserInfo> userInfo);

  Task<LinkAnswer> RegisterCompletion() const { return _registerCompletionSource.GetTask(); }
  Task<TakeOverAnswer> TransferCompletion() const { return _transferCompletionSource.GetTask(); }

 private:
  std::string ServiceName() const;
  bool Answers(const Shared::SNSDeepLinkData& link) const;
  void CancelCompletion();
  void FailCompletion(std::exception_ptr failure);
  void RefuseCompletion(ApiStatusCode status);
  Task<LinkAnswer> RegisterLinkedAsync();
  Task<LinkAnswer> OverwriteAsync(Ref<TransferUserInfo> userInfo);
  Task<TakeOverAnswer> TakeOverAsync(Ref<TransferUserInfo> userInfo);

  ActionType _actionType = ActionType::None;
  Weak<SimplePopup> _authSettingPopup;
  bool _usedAuthBrowser = false;
  TaskCompletionSource<LinkAnswer> _registerCompletionSource;
  TaskCompletionSource<TakeOverAnswer> _transferCompletionSource;
};

/// Tells the player how a link that `flow` made has ended, once it has: done, or why not. A cancellation, or a failure
/// that the request pipeline has explained or that is not the sign-in's, is rethrown untold.
Task<> TellLinkOutcomeAsync(Task<SNSLoginManagerBase::LinkAnswer> flow, TransferType service);

/// Apple's sign-in. This platform has no sign-in of its own, so every flow signs in on the web page.
class AppleLoginManager : public SNSLoginManagerBase {
 public:
  /// `gameObject` is the one whose frames would drive a platform sign-in.
  explicit AppleLoginManager(Ref<GameObject> gameObject);

  TransferType GetTransferType() const override { return TransferType::Apple; }
  bool IsSDKAvailable() const { return false; }

 protected:
  Task<> RegisterAsync() override;
  Task<> TransferAsync() override;

 private:
  std::string _nonce;
};

/// Twitter's sign-in, always on the web page.
class TwitterLoginManager : public SNSLoginManagerBase {
 public:
  TransferType GetTransferType() const override { return TransferType::Twitter; }

 protected:
  Task<> RegisterAsync() override;
  Task<> TransferAsync() override;
};

}  // namespace Game
