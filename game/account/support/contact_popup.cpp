/*
 * Fills the support popups and turns the player's send press into a mail address for the platform
 * to open. Both public ShowAsync methods pass a title and a send action to the protected one,
 * which builds the buttons and keeps the send button disabled until the privacy toggle is on. The
 * press then reaches OpenMail, which gathers the player and device details and hands the finished
 * address to Device::OpenUrl.
 */
#include "game/account/support/contact_popup.h"

#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/ui/toggle.h"
#include "game/account/support/support_rules.h"
#include "game/app/api_client.h"
#include "game/app/diagnostics/error_log.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/account.h"
#include "game/app/save_data/login_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/account_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/long_text_popup.h"
#include "game/ui/text/text_link_notifier.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/device_request.h"

namespace Game {

namespace {

Task<> ShowPrivacyPolicyAsync() {
  const auto popup = co_await PopupCreator::CreateAsync<LongTextPopup>();
  co_await popup->ShowFileAsync(GameText::PrivacyPolicy, "privacy_policy");
}

}  // namespace

REGISTER(ContactPopup, _privacyPolicy, _privacyPolicyToggle, _errorLogToggle);
REGISTER(RecoveryRequestPopup);
const Route recoveryRoute = Route::ToPopup<RecoveryRequestPopup>(Routes::RecoveryRequest.Target);

Task<> ContactPopup::ShowAsync(std::string subject) {
  // The subject is captured by value because the press can come after this call's locals are gone.
  // The log toggle is optional and read at the press; without one no log goes along.
  co_await ShowAsync(GameText::ContactMailTitle, [this, subject] {
    OpenMail(subject, GameText::ContactMailBody, _errorLogToggle && _errorLogToggle->IsOn());
  });
}

Task<> RecoveryRequestPopup::ShowAsync() {
  co_await ContactPopup::ShowAsync(GameText::RecoveryMailTitle,
                                   [] { OpenMail(GameText::RecoveryMailSubject, GameText::RecoveryMailBody, false); });
}

Task<> ContactPopup::ShowAsync(std::string title, std::function<void()> send) {
  SetTitle(title);
  co_await AddCancelButtonAsync();
  const auto button = co_await AddCloseButtonAsync(GameText::ContactMailButton, true);
  button->OnClick().Subscribe(this, send);
  // Consent is given anew each time, whatever the toggle last showed.
  _privacyPolicyToggle->SetIsOnWithoutNotify(false);
  // The reset above raises no change event, so the button is disabled by hand to match.
  button->GetButton()->SetInteractable(false);
  _privacyPolicyToggle->OnChange().Subscribe(this, [button](bool isOn) {
    SoundPlayer::Play(isOn ? OutgameSE::OK : OutgameSE::Cancel);
    button->GetButton()->SetInteractable(isOn);
  });
  _privacyPolicy->OnClickLink().Subscribe(this, [] {
    SoundPlayer::Play(OutgameSE::OK);
    ShowPrivacyPolicyAsync().Forget();
  });
  // Shown last, once the button is disabled and the handlers are in place.
  co_await Base::ShowAsync();
}

void ContactPopup::OpenMail(std::string subject, std::string bodyFromat, bool isSendErrorLog) {
  const auto login = LoginSaveData::Instance();
  const auto device = ApiClient::DeviceRequest();
  // Without login data, or with an empty id, the mail carries the ContactMailNoPlayerID text in
  // the id's place.
  SupportMailFields fields{.Subject = subject,
                           .BodyFormat = bodyFromat,
                           .PlayerId = login && !login->PlayerId().empty() ? login->PlayerId()
                                                                           : std::string(GameText::ContactMailNoPlayerID),
                           .DeviceModel = device->DeviceModel,
                           .OSVersion = device->OSVersionString,
                           .AppVersion = Device::AppVersion};
  // ErrorLog keeps its default unless the log was asked for; a log that was never stored becomes
  // an empty string.
  if (isSendErrorLog) fields.ErrorLog = Preferences::GetString(ErrorLogSaveData::SaveDataKey()).value_or("");
  Device::OpenUrl(SupportMailAddress(Address, fields));
}

}  // namespace Game
