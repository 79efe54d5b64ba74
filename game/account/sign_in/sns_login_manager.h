#pragma once

#include <exception>

#include "engine/async/task.h"
#include "game/prelude.h"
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
/// Failures are RPC failures, those that a returning link carries included, with their status code; a player who
/// declines or closes a step cancels the flow. The callers say what came of it.
class SNSLoginManagerBase : public RefCounted {
 public:
  NESTED_ENUM(ActionType, int, None, Register, Transfer);

  virtual ~SNSLoginManagerBase() = default;

  virtual TransferType GetTransferType() const = 0;

  /// Links the account, or with `isContinueByAppQuit`, finishes the link that `continueData` brings.
  Task<> DoRegisterAsync(bool isContinueByAppQuit = false, Ref<Shared::SNSDeepLinkData> continueData = nullptr);
  /// The login token of the account taken over.
  Task<std::string> DoTransferAsync(bool isContinueByAppQuit = false,
                                    Ref<Shared::SNSDeepLinkData> continueData = nullptr);
  /// Removes the link at once.
  Task<> CancelResisterAsync();

  ActionType CurrentActionType() const { return _actionType; }
  virtual void Dispose() {}

 protected:
  /// The service's first leg of each flow, which ends when its outcome is known.
  virtual Task<> RegisterAsync() = 0;
  virtual Task<std::string> TransferAsync() = 0;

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

  Task<> RegisterCompletion() const { return _registerCompletionSource.GetTask(); }
  Task<std::string> TransferCompletion() const { return _transferCompletionSource.GetTask(); }

 private:
  std::string ServiceName() const;
  bool Answers(const Shared::SNSDeepLinkData& link) const;
  void CancelCompletion();
  void FailCompletion(std::exception_ptr failure);
  Task<> RegisterLinkedAsync();
  Task<> OverwriteAsync(Ref<TransferUserInfo> userInfo);
  Task<std::string> TakeOverAsync(Ref<TransferUserInfo> userInfo);

  ActionType _actionType = ActionType::None;
  Weak<SimplePopup> _authSettingPopup;
  bool _usedAuthBrowser = false;
  TaskCompletionSource<> _registerCompletionSource;
  TaskCompletionSource<std::string> _transferCompletionSource;
};

/// Tells the player how a link that `flow` made has ended, once it has: done, or why not. A cancellation, or a failure
/// that is neither the sign-in's nor the server's, is rethrown untold.
Task<> TellLinkOutcomeAsync(Task<> flow, TransferType service);

/// Apple's sign-in. This platform has no sign-in of its own, so every flow signs in on the web page.
class AppleLoginManager : public SNSLoginManagerBase {
 public:
  /// `gameObject` is the one whose frames would drive a platform sign-in.
  explicit AppleLoginManager(Ref<GameObject> gameObject);

  TransferType GetTransferType() const override { return TransferType::Apple; }
  bool IsSDKAvailable() const { return false; }

 protected:
  Task<> RegisterAsync() override;
  Task<std::string> TransferAsync() override;

 private:
  std::string _nonce;
};

/// Twitter's sign-in, always on the web page.
class TwitterLoginManager : public SNSLoginManagerBase {
 public:
  TransferType GetTransferType() const override { return TransferType::Twitter; }

 protected:
  Task<> RegisterAsync() override;
  Task<std::string> TransferAsync() override;
};

}  // namespace Game
