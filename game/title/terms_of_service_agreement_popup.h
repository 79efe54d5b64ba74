#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/save_data/save_data.h"

namespace Game {

class TextLinkNotifier;

struct TermsOfServiceAgreementSaveData : SaveData<TermsOfServiceAgreementSaveData> {
  bool IsAgree = false;
  RECORD(TermsOfServiceAgreementSaveData, IsAgree);
};

/// Asks for consent to the terms before the device's first login.
class TermsOfServiceAgreementPopup : public ZVNPopupContentBase {
  COMPONENT(TermsOfServiceAgreementPopup, ZVNPopupContentBase);

 public:
  /// True when the player agrees now or has done so before.
  static Task<bool> ConfirmAsync();

 private:
  Task<bool> AskAsync();

  Array<Ref<TextLinkNotifier>> _links;
  Ref<Toggle> _toggle;
};

}  // namespace Game
