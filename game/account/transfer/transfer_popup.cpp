#include "game/account/transfer/transfer_popup.h"

#include "engine/core/failures.h"
#include "engine/ui/text_field.h"
#include "game/account/sign_in/sns_login_manager.h"
#include "game/account/transfer/take_over.h"
#include "game/account/transfer/transfer_confirmation_popup.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/network/return_to_title.h"
#include "game/app/save_data/login_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/account_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/navigation/tab.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/elements.h"
#include "pumice/scene/scene_manager.h"
#include "shared/consts/consts.h"
#include "shared/objects/sns_deep_link_data.h"
#include "shared/services/api_status_code.h"
#include "shared/services/transfer_service.h"

namespace Game {
namespace {

auto Transfers() { return ApiClient::Create<ITransferService>(); }

/// Why a code named no account, with what a wrong password costs: a code takes a few wrong ones, then rests a while.
std::string CodeRefusalText(ApiStatusCode refusal) {
  if (refusal == ApiStatusCode::LimitExceed) {
    return Format("パスワードを続けて間違えたため、このアカウントコードは{0}分間お使いいただけません。\n"
                  "時間をおいてから、もう一度お試しください。",
                  TransferConsts::TransferRestMinutes);
  }
  return Format("{0}\nパスワードを{1}回続けて間違えると、そのアカウントコードは{2}分間お使いいただけなくなります。",
                DisplayName(ApiStatusCode::TransferCodeNotFound), TransferConsts::TransferPasswordTries,
                TransferConsts::TransferRestMinutes);
}

/// From the press of 決定: the popup closes once the server has named the account, so the rest is the title's.
Task<> TakeOverByCodeAsync(Weak<TransferPopup> shown, std::string code, std::string password) {
  const auto found =
      co_await Transfers()
          .GetTransferUserInfoByCodeAsync.Handling(ApiStatusCode::TransferCodeNotFound, ApiStatusCode::LimitExceed)(
              code, password, LoginSaveData::Instance()->Token());
  // The popup stays with what was typed, to be corrected.
  if (found.IsRefused()) {
    co_return co_await Popup(GameText::Error).ShowOkPopupAsync(CodeRefusalText(found.Refusal()));
  }
  if (const auto popup = shown.Lock(); IsAlive(popup)) co_await popup->HideAsync();

  const Ref<TransferUserInfo> user = *found;
  const auto confirmation = co_await ConfirmTransferAsync(user, TransferType::Code, false);
  const auto token =
      co_await Transfers().TransferAsync.Handling(ApiStatusCode::TransferCodeNotFound)(user->TransactionKey).Settled();
  // Whatever the answer, the question has been answered: a confirmation left open would have no button that acts.
  co_await confirmation->HideAsync();
  const auto answer = token.Result();
  if (answer.IsRefused()) co_return co_await ShowApiErrorAsync(answer.Refusal(), {.Title = GameText::Error});
  co_await FinishTakeOverAsync(*answer);
}

}  // namespace

// From the title's menu, and where the title finds no account of this device's to sign in with.
const Route route(Routes::AccountTransfer, [] { return ShowPopupAsync<TransferPopup>(); });

REGISTER(TransferPopup, _tab, _tabContents, _transferCodeInput, _passwordInput, _signInWithAppleButton, _twitterButton);

Task<> TransferPopup::ShowAsync() {
  _appleLoginManager = New<AppleLoginManager>(Ref<GameObject>(GetGameObject()));
  _twitterLoginManager = New<TwitterLoginManager>();
  SetTitle(GameText::TransferData);
  co_await AddCancelButtonAsync();
  _decideButton = co_await AddBottomButtonAsync(true);
  _decideButton->SetText(GameText::Decide);
  _decideButton->GetButton()->SetInteractable(false);
  AddSE(_decideButton->OnClick()).Subscribe(this, [this] {
    const Weak<TransferPopup> shown(this);
    return StartFlowOf(SceneManager::CurrentScene(),
                       [shown, code = _transferCodeInput->GetText(), password = _passwordInput->GetText()] {
                         return TakeOverByCodeAsync(shown, code, password);
                       });
  });

  _isValidCode = _isValidPassword = false;
  const Ref<TextField>& code = _transferCodeInput->Field();
  code->SetCharacterLimit(TransferConsts::TransferCodeLength);
  InputFieldAttention::Set(code, GameText::TransferCode, TransferConsts::TransferCodeLength);
  code->OnValueChanged().Subscribe(this, [this](const std::string& text) {
    _isValidCode = Utf16Length(text) == TransferConsts::TransferCodeLength;
    UpdateDecideButton();
  });
  const Ref<TextField>& password = _passwordInput->Field();
  password->SetCharacterLimit(TransferConsts::TransferPasswordMaxLength);
  InputFieldAttention::Set(password, GameText::Password, TransferConsts::TransferPasswordMaxLength,
                           TransferConsts::TransferPasswordMinLength);
  password->OnValueChanged().Subscribe(this, [this](const std::string& text) {
    _isValidPassword = Utf16Length(text) >= TransferConsts::TransferPasswordMinLength;
    UpdateDecideButton();
  });

  AddSE(_signInWithAppleButton->OnClick()).Subscribe(this, [this] {
    return TransferBySignInAsync(_appleLoginManager);
  });
  AddSE(_twitterButton->OnClick()).Subscribe(this, [this] { return TransferBySignInAsync(_twitterLoginManager); });

  const auto toggles = _tab->Create<TabType>();
  OnSelectChanged(toggles).Subscribe(this, [this](int index) {
    _currentTabType = static_cast<TabType>(index);
    _decideButton->SetActive(_currentTabType == TabType::InputCode);
    _signInWithAppleButton->SetActive(_currentTabType == TabType::SNS);
  });
  SetTabContent(toggles, _tabContents);
  co_await Base::ShowAsync();
}

void TransferPopup::UpdateDecideButton() {
  _decideButton->GetButton()->SetInteractable(_isValidCode && _isValidPassword);
}

Task<> TransferPopup::TransferBySignInAsync(Ref<SNSLoginManagerBase> manager) {
  if (co_await TakeOverBySignInAsync(std::move(manager))) co_await HideAsync();
}

// Shared with the title, which resumes a take-over that the game's end interrupted.

namespace {

Task<> TellRestartAsync() {
  co_await Popup(GameText::TransferCompleted).ShowOkPopupAsync(GameText::TransferCompletedAndRebootApp);
  // The popups close, and the title that loads next signs in with the new token.
  ReturnToTitle();
}

}  // namespace

Task<> FinishTakeOverAsync(std::string token) {
  // The server has moved the account, so a take-over tried again moves it anew.
  if (!LoginSaveData::IsToken(token)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a login token");
  const auto login = LoginSaveData::Instance();
  login->UpdateToken(std::move(token));
  // The account taken over is known by its id from its sign-in on: until then the title names none, and nothing kept
  // on the device for the player before it is told to it as its own.
  login->UpdatePlayerId("");
  login->Save();
  StartFlowOf(SceneManager::CurrentScene(), &TellRestartAsync).Forget();
}

Task<bool> TakeOverBySignInAsync(Ref<SNSLoginManagerBase> manager, Ref<SNSDeepLinkData> continueData) {
  const std::string service = DisplayName(manager->GetTransferType());
  const auto flow = co_await manager->DoTransferAsync(continueData != nullptr, continueData).Settled();
  const Popup failure(GameText::Error);
  if (const auto* apple = flow.FailureAs<AppleLoginFailureException>()) {
    co_await failure.ShowOkPopupAsync(GameText::AppleTransferFailed.Format(apple->Error));
    co_return false;
  }
  const auto answer = flow.Result();
  if (answer.Is(ApiStatusCode::TransferUserNotFound)) {
    co_await failure.ShowOkPopupAsync(GameText::SNSTransferUserNotFound.Format(service));
  } else if (answer.IsRefused()) {
    co_await ShowApiErrorAsync(answer.Refusal(), {.Title = GameText::Error});
  } else {
    co_await FinishTakeOverAsync(*answer);
    co_return true;
  }
  co_return false;
}

Task<> ResumeSignInAsync(Ref<SNSDeepLinkData> link, Ref<GameObject> owner) {
  Ref<SNSLoginManagerBase> manager;
  if (link->Target == TransferType::Apple) manager = New<AppleLoginManager>(std::move(owner));
  if (link->Target == TransferType::Twitter) manager = New<TwitterLoginManager>();
  if (!manager) co_return;
  if (!link->IsRegister()) {
    co_await TakeOverBySignInAsync(manager, link);
    co_return;
  }
  // Finishing a link is the account's own business, so the title signs in to it first.
  if (link->StatusCode == 0) co_await LoginSaveData::Instance()->LoginAsync();
  co_await TellLinkOutcomeAsync(manager->DoRegisterAsync(true, link), manager->GetTransferType());
}

}  // namespace Game
