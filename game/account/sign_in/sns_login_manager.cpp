/*
 * Carries a register or transfer flow from its start to its outcome. DoRegisterAsync and
 * DoTransferAsync each set up a fresh completion source, put the kind of flow in _actionType and
 * run the service's first leg, which opens the browser and then waits on that source. The
 * returning link goes through OnCallbackFromAuthBrowserAsync, which checks or confirms it with the
 * server and settles the source, and so ends the flow. _actionType must stay set until then,
 * because the helpers that cancel, fail or refuse a flow use it to pick the source and do nothing
 * when it is None.
 */
#include "game/account/sign_in/sns_login_manager.h"

#include "engine/async/waits.h"
#include "engine/core/failures.h"
#include "engine/device/device.h"
#include "engine/device/uri.h"
#include "game/account/transfer/transfer_confirmation_popup.h"
#include "game/app/api_client.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/save_data/login_save_data.h"
#include "game/masters/text/account_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/simple_popup.h"
#include "game/ui/popup/web_view_popup.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "shared/objects/sns_deep_link_data.h"
#include "shared/services/api_status_code.h"
#include "shared/services/transfer_service.h"

namespace Game {
namespace {

auto Transfers() { return ApiClient::Create<ITransferService>(); }

using LinkAnswer = SNSLoginManagerBase::LinkAnswer;
using TakeOverAnswer = SNSLoginManagerBase::TakeOverAnswer;

/// Ends `source` as `work` ends: with its value, its failure or its cancellation.
template <class T>
Task<> SettleAsync(TaskCompletionSource<T> source, Task<T> work) {
  // Settled waits without throwing, so each ending can be passed on. The source is a copy taken at
  // the call: work of an older flow still reports there after a new start has replaced the member.
  const auto outcome = co_await work.Settled();
  if (outcome.IsCanceled()) {
    source.TrySetCanceled();
  } else if (outcome.Failure()) {
    source.TrySetFailure(outcome.Failure());
  } else {
    source.TrySetResult(outcome.Result());
  }
}

/// The server's address is opened only when it is a web page.
bool IsWebPage(const std::string& address) {
  const auto uri = Uri::TryParse(address);
  return uri && (uri->Scheme == "http" || uri->Scheme == "https");
}

}  // namespace

std::string SNSLoginManagerBase::ServiceName() const { return DisplayName(GetTransferType()); }

// The flows.

Task<LinkAnswer> SNSLoginManagerBase::DoRegisterAsync(bool isContinueByAppQuit, Ref<SNSDeepLinkData> continueData) {
  // Whoever still awaits an earlier register flow sees it cancelled; a source that has already
  // ended stays as it was.
  _registerCompletionSource.TrySetCanceled();
  _registerCompletionSource = {};
  // Taken before the first wait, so this call awaits its own source even if a later start replaces
  // the member.
  const Task<LinkAnswer> outcome = RegisterCompletion();
  _actionType = ActionType::Register;
  // Settled holds back a throw from the first leg until _actionType is cleared; Result then
  // rethrows it.
  const auto firstLeg =
      co_await (isContinueByAppQuit ? OnCallbackFromAuthBrowserAsync(continueData) : RegisterAsync()).Settled();
  _actionType = ActionType::None;
  firstLeg.Result();
  co_return co_await outcome;
}

Task<TakeOverAnswer> SNSLoginManagerBase::DoTransferAsync(bool isContinueByAppQuit,
                                                          Ref<SNSDeepLinkData> continueData) {
  _transferCompletionSource.TrySetCanceled();
  _transferCompletionSource = {};
  const Task<TakeOverAnswer> outcome = TransferCompletion();
  _actionType = ActionType::Transfer;
  const auto firstLeg =
      co_await (isContinueByAppQuit ? OnCallbackFromAuthBrowserAsync(continueData) : TransferAsync()).Settled();
  _actionType = ActionType::None;
  firstLeg.Result();
  co_return co_await outcome;
}

Task<LinkAnswer> SNSLoginManagerBase::CancelResisterAsync() {
  // The caller has words of its own for a link that the server does not know.
  return Transfers().DeregisterTransferAsync.Handling(ApiStatusCode::TransferUserNotFound)(GetTransferType());
}

void SNSLoginManagerBase::CancelCompletion() {
  // The flag is up while a link that has arrived hides the waiting popup; a cancel in that time
  // must not end a flow whose answer is already here.
  if (_usedAuthBrowser) return;
  if (_actionType == ActionType::Register) _registerCompletionSource.TrySetCanceled();
  if (_actionType == ActionType::Transfer) _transferCompletionSource.TrySetCanceled();
}

void SNSLoginManagerBase::FailCompletion(std::exception_ptr failure) {
  if (_actionType == ActionType::Register) _registerCompletionSource.TrySetFailure(failure);
  if (_actionType == ActionType::Transfer) _transferCompletionSource.TrySetFailure(failure);
}

void SNSLoginManagerBase::RefuseCompletion(ApiStatusCode status) {
  if (_actionType == ActionType::Register) _registerCompletionSource.TrySetResult(LinkAnswer::Refused(status));
  if (_actionType == ActionType::Transfer) _transferCompletionSource.TrySetResult(TakeOverAnswer::Refused(status));
}

// The browser.

bool SNSLoginManagerBase::Answers(const SNSDeepLinkData& link) const {
  if (link.Target != GetTransferType()) return false;
  // A link with a nonzero status is accepted on its service alone, whichever kind of flow runs.
  // With status 0 the kind has to match: during a register flow a link whose IsRegister is false
  // is passed over, and with None no such link matches.
  if (link.StatusCode != 0) return true;
  return _actionType == ActionType::Register ? link.IsRegister()
                                             : _actionType == ActionType::Transfer && !link.IsRegister();
}

Task<> SNSLoginManagerBase::ShowAuthBrowserAsync() {
  // Declining returns normally; the cancellation sits in the completion source, where the first
  // leg meets it on its next wait.
  if (!co_await ShowConfirmAsync(GameText::SNSAuthByBrowserConfirm.Format(ServiceName()))) {
    CancelCompletion();
    co_return;
  }
  std::string address;
  if (_actionType == ActionType::Transfer) address = co_await Transfers().GetTransferRequestUrlAsync(GetTransferType());
  if (_actionType == ActionType::Register) address = co_await Transfers().GetRegisterRequestUrlAsync(GetTransferType());
  if (!IsWebPage(address)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a sign-in page");

  CancellationTokenSource wait;
  const auto waiting = co_await PopupCreator::CreateAsync<SimplePopup>();
  _authSettingPopup = waiting;
  waiting->SetTitle(GameText::SNSIssueTransfer.Format(ServiceName()));
  co_await waiting->AddTextAsync(GameText::PleaseDoSNSAuthByBrowser.Format(ServiceName()));
  const auto cancel = co_await waiting->AddCancelButtonAsync();
  // Subscribed before the popup is shown, so an early press is not missed.
  const auto cancelled = cancel->OnClick().FirstAsync();
  waiting->ShowAsync().Forget();
  Device::OpenUrl(address);

  // A link of another service or of the other kind of flow is not this one's answer, and is dropped.
  Ref<SNSDeepLinkData> answer;
  const auto linked = WaitUntil(
      [&] {
        answer = DeepLinkManager::SNSDeepLinkData();
        return answer && Answers(*answer);
      },
      wait.Token());
  if (co_await WhenAny(cancelled, linked) == 0) {
    // The poll's condition refers to locals of this coroutine, so it has to stop before they go.
    wait.Cancel();
    co_await waiting->WaitHideAsync();
    co_return CancelCompletion();
  }
  OnCallbackFromAuthBrowserAsync(answer).Forget();
}

Task<> SNSLoginManagerBase::ShowWebViewAsync(std::string url) {
  const auto popup = co_await FullScreenPopupCreator::CreateAsync<WebViewPopup>();
  popup->SetTitle(_actionType == ActionType::Register ? GameText::SNSIssueTransfer.Format(ServiceName())
                                                      : std::string(GameText::TransferData));
  popup->ShowAsync(url).Forget();
  const WebViewMessage message = co_await popup->CloseTask();
  DeepLinkManager::ParseURL(message.RawMessage);
  co_await popup->HideAsync();
}

Task<> SNSLoginManagerBase::OnCallbackFromAuthBrowserAsync(Ref<SNSDeepLinkData> data) {
  const ActionType action = _actionType;
  _usedAuthBrowser = true;
  if (const auto waiting = _authSettingPopup.Lock(); IsAlive(waiting)) co_await waiting->HideAsync();
  _usedAuthBrowser = false;

  if (data->StatusCode != 0) co_return RefuseCompletion(static_cast<ApiStatusCode>(data->StatusCode));
  if (action == ActionType::Register) {
    // With overwrite info the link is not made yet: OverwriteAsync asks the player and then has
    // the server continue. Without it the server is only asked whether the link exists.
    if (data->RegisterOverwriteUserInfo) co_return co_await ShowRegisterOverwriteConfirmationPopup(data->RegisterOverwriteUserInfo);
    co_return co_await SettleAsync(_registerCompletionSource, RegisterLinkedAsync());
  }
  co_await RequestTransferByBrowserAsync(data->SNSTransferData.first);
}

/// Anyone can open the game with a link that says a sign-in was linked, so the server is asked first.
Task<LinkAnswer> SNSLoginManagerBase::RegisterLinkedAsync() {
  const auto status = co_await Transfers().GetTransferStatusAsync();
  const NullableString* id = status->ServiceIds.Find(GetTransferType());
  if (!id || id->IsAbsent()) co_return LinkAnswer::Refused(ApiStatusCode::TransferAuthorizeFailed);
  co_return LinkAnswer::Of();
}

Task<> SNSLoginManagerBase::ShowRegisterOverwriteConfirmationPopup(Ref<TransferUserInfo> userInfo) {
  // Goes through SettleAsync so that a failure or cancellation in the overwrite reaches the
  // waiting flow; the browser's path does not await this call.
  co_await SettleAsync(_registerCompletionSource, OverwriteAsync(std::move(userInfo)));
}

Task<LinkAnswer> SNSLoginManagerBase::OverwriteAsync(Ref<TransferUserInfo> userInfo) {
  const auto confirmation = co_await ConfirmTransferAsync(userInfo, GetTransferType(), true);
  // Kept as a settled outcome so that the confirmation popup is hidden after a failure too; Result
  // rethrows only after that.
  const auto answer = co_await Transfers().ContinueRegisterTransferAsync(userInfo->TransactionKey).Settled();
  co_await confirmation->HideAsync();
  answer.Result();
  co_return LinkAnswer::Of();
}

Task<> SNSLoginManagerBase::RequestTransferByBrowserAsync(std::string transactionKey) {
  const auto candidate = co_await Transfers()
                             .GetTransferUserInfoByTokenAsync(transactionKey, LoginSaveData::Instance()->Token())
                             .Settled();
  // The browser's path has let go of this task, so a throw here would leave the flow waiting; the
  // failure is put into its source instead.
  if (candidate.Failure()) co_return FailCompletion(candidate.Failure());
  co_await ShowTransferConfirmationPopup(candidate.Result());
}

Task<> SNSLoginManagerBase::ShowTransferConfirmationPopup(Ref<TransferUserInfo> userInfo) {
  co_await SettleAsync(_transferCompletionSource, TakeOverAsync(std::move(userInfo)));
}

Task<TakeOverAnswer> SNSLoginManagerBase::TakeOverAsync(Ref<TransferUserInfo> userInfo) {
  const auto confirmation = co_await ConfirmTransferAsync(userInfo, GetTransferType(), false);
  const auto token = co_await Transfers().TransferAsync(userInfo->TransactionKey).Settled();
  co_await confirmation->HideAsync();
  // Result throws here if the server's call failed, with the popup already hidden. The token is
  // only handed back; nothing in the flow stores it.
  co_return TakeOverAnswer::Of(std::string(token.Result()));
}

Task<> TellLinkOutcomeAsync(Task<LinkAnswer> work, TransferType service) {
  const auto flow = co_await work.Settled();
  // Looked for before Result, which would throw it on. A refusal is a value, so it passes Result
  // and is told further down.
  if (const auto* failure = flow.FailureAs<AppleLoginFailureException>()) {
    co_return co_await Popup(GameText::Error)
        .ShowOkPopupAsync(GameText::AppleIssueTransferFailed.Format(failure->Error));
  }
  const LinkAnswer answer = flow.Result();
  if (answer.IsRefused()) co_return co_await ShowApiErrorAsync(answer.Refusal(), {.Title = GameText::Error});
  co_await ShowMessageAsync(GameText::SNSIssueTransferCompleted.Format(DisplayName(service)));
}

// The services.

AppleLoginManager::AppleLoginManager(Ref<GameObject>) {}

Task<> AppleLoginManager::RegisterAsync() {
  const auto request = co_await Transfers().CreateAppleRegisterRequestAsync();
  _nonce = request->Nonce;
  co_await ShowAuthBrowserAsync();
  // ShowAuthBrowserAsync may return while the link is still being handled. Without this wait
  // DoRegisterAsync would reset _actionType to None, and a refusal would then find no source to
  // settle.
  co_await RegisterCompletion();
}

Task<> AppleLoginManager::TransferAsync() {
  const auto request = co_await Transfers().CreateAppleTransferRequestAsync();
  _nonce = request->Nonce;
  co_await ShowAuthBrowserAsync();
  co_await TransferCompletion();
}

Task<> TwitterLoginManager::RegisterAsync() {
  co_await ShowAuthBrowserAsync();
  co_await RegisterCompletion();
}

Task<> TwitterLoginManager::TransferAsync() {
  co_await ShowAuthBrowserAsync();
  // Keeps _actionType at Transfer until the outcome is known, which FailCompletion and
  // RefuseCompletion rely on.
  co_await TransferCompletion();
}

}  // namespace Game
