/*
 * Asks for consent to the terms and remembers it. ConfirmAsync reads the saved record and opens
 * the popup only if it holds no consent; AskAsync sets up the links, toggle and buttons, and
 * returns the choice.
 */
#include "game/title/terms_of_service_agreement_popup.h"

#include "engine/serialization/record_definition.h"
#include "game/app/api_client.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/title_texts.h"
#include "game/ui/popup/long_text_popup.h"
#include "game/ui/text/text_link_notifier.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"

namespace Game {
namespace {

Task<> ShowDocumentAsync(TextLink link) {
  // The document popup is created only after the revision check has finished.
  co_await ApiClient::EnsureRevisionAsync();
  co_await (co_await PopupCreator::CreateAsync<LongTextPopup>())->ShowFileAsync(Trim(link.Text), link.Id);
}

}  // namespace

DEFINE_RECORD(TermsOfServiceAgreementSaveData);
REGISTER(TermsOfServiceAgreementPopup, _links, _toggle);

Task<bool> TermsOfServiceAgreementPopup::ConfirmAsync() {
  const auto agreement = TermsOfServiceAgreementSaveData::Load();
  if (agreement->IsAgree) co_return true;
  agreement->IsAgree = co_await (co_await PopupCreator::CreateAsync<TermsOfServiceAgreementPopup>())->AskAsync();
  // Only consent is written, so after a refusal the next call asks again.
  if (agreement->IsAgree) agreement->Save();
  co_return agreement->IsAgree;
}

Task<bool> TermsOfServiceAgreementPopup::AskAsync() {
  SetTitle(GameText::TermsOfService);
  const auto cancel = co_await AddCancelButtonAsync();
  const auto agree = co_await AddCloseButtonAsync(GameText::Agree, true);
  for (const auto& text : _links) AddSE(text->OnClickLink()).Subscribe(this, &ShowDocumentAsync);
  // Turning the toggle on enables the agree button, and turning it off disables it again.
  _toggle->OnValueChanged().Subscribe(this, [agree](bool isOn) { agree->GetButton()->SetInteractable(isOn); });
  _toggle->OnChange().Subscribe(this, [](bool isOn) { SoundPlayer::Play(isOn ? OutgameSE::OK : OutgameSE::Cancel); });

  const auto pressed = WhenAny(cancel->OnClick().FirstAsync(), agree->OnClick().FirstAsync());
  co_await ShowAsync();
  // The await binds tighter than the comparison: index 0, cancel, gives false and index 1, agree,
  // gives true.
  co_return co_await pressed == 1;
}

}  // namespace Game
