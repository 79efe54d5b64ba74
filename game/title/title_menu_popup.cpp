#include "game/title/title_menu_popup.h"

#include "engine/device/device.h"
#include "game/app/links/routes/account.h"
#include "game/app/links/web_utility.h"
#include "game/app/network/return_to_title.h"
#include "game/app/save_data/login_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/title_texts.h"
#include "game/ui/popup/long_text_popup.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/storage_unwritable.h"
#include "shared/services/system_service.h"

namespace Game {

REGISTER(TitleMenuPopup, _surveyButton, _contactButton, _licenseButton, _transferButton, _recoveryRequestButton,
         _deleteAccountButton);

namespace {

/// The login written again as it is, which fails as the forgetting of the account would.
Task<> TryWritingLoginAsync() {
  LoginSaveData::Instance()->Save();
  co_return;
}

}  // namespace

Task<> TitleMenuPopup::ShowAsync() {
  SetTitle(GameText::Menu);
  const std::string surveyUrl = co_await GetSurveyUrlAsync();

  _surveyButton->SetActive(!surveyUrl.empty());
  AddSE(_surveyButton->OnClick()).Subscribe(this, [surveyUrl] { Device::OpenUrl(surveyUrl); });
  AddSE(_contactButton->OnClick()).Subscribe(this, [] { return Routes::Help.OpenAsync(); });
  LongTextPopup::SetFileTrigger(_licenseButton->OnClick(), GameText::License, "license");
  AddSE(_transferButton->OnClick()).Subscribe(this, [] { return Routes::AccountTransfer.OpenAsync(); });
  AddSE(_recoveryRequestButton->OnClick()).Subscribe(this, [] { return Routes::RecoveryRequest.OpenAsync(); });
  AddSE(_deleteAccountButton->OnClick()).Subscribe(this, [this] { return ConfirmDeletionAsync(); });
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

Task<> TitleMenuPopup::ConfirmDeletionAsync() {
  if (LoginSaveData::Instance()->Token().empty()) {
    co_return co_await Popup(GameText::Error).ShowOkPopupAsync(GameText::AccountNotFoundError);
  }
  if (!co_await Popup(GameText::DeleteAccountHeader).ShowOkCancelPopupAsync(GameText::DeleteAccountConfirm) ||
      !co_await Popup(GameText::DeleteAccountFinalHeader).ShowOkCancelPopupAsync(GameText::DeleteAccountFinalConfirm)) {
    co_return;
  }
  // The device must forget the account that the server deletes: a storage that refuses writes is told before anything
  // is sent, and the account stays as it was until the player frees room.
  if (!co_await StorageUnwritable::UntilWrittenAsync(&TryWritingLoginAsync)) co_return;
  const CancellationToken returned = UntilReturnToTitle();
  const auto deletion = co_await DeleteAccountAsync().Settled();
  // A failure's own dialogue may have gone there already.
  if (returned.IsCancellationRequested()) co_return;
  // Any failure leaves the account as it was, and the request pipeline has told the player why.
  deletion.Forget();
  HideAsync().Forget();
  ReturnToTitle();
}

Task<> TitleMenuPopup::DeleteAccountAsync() {
  co_await LoginSaveData::Instance()->DeleteUserAccountAsync();
  if (OnDeleteAccount) OnDeleteAccount();
  co_await Popup(GameText::DeleteAccountFinishHeader).ShowOkPopupAsync(GameText::DeleteAccountFinish);
}

}  // namespace Game
