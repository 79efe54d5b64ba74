#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class TextLinkNotifier;

/// Prepares a mail to support about `subject`, optionally with the game's error log, and hands it to the mail
/// program once the player has agreed to the privacy policy.
class ContactPopup : public ZVNPopupContentBase {
  COMPONENT(ContactPopup, ZVNPopupContentBase);

 public:
  static constexpr char Address[] = "support@velktessolar.example";

  Task<> ShowAsync(std::string subject);

  /// Hands the mail to the platform. The body's {0} is the subject, {1} the player id, {2} the device, {3} its system
  /// and {4} the app's version.
  static void OpenMail(std::string subject, std::string bodyFromat, bool isSendErrorLog);

 protected:
  /// The title, the privacy policy's link and toggle, and the send button, which `send` follows.
  Task<> ShowAsync(std::string title, std::function<void()> send);

  Ref<TextLinkNotifier> _privacyPolicy;
  Ref<Toggle> _privacyPolicyToggle;

 private:
  OptionalRef<Toggle> _errorLogToggle;
};

/// Prepares the request to recover lost data, with the template that support needs filled in.
class RecoveryRequestPopup : public ContactPopup {
  COMPONENT(RecoveryRequestPopup, ContactPopup);

 public:
  Task<> ShowAsync() override;
};

}  // namespace Game
