#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class IAPManager;
class InputField;

/// Asks for the date of birth, which decides the month's spending limit for good. It stays open until it is cancelled
/// or the server has registered the date.
class DateOfBirthSetPopup : public ZVNPopupContentBase {
  COMPONENT(DateOfBirthSetPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  /// Ends once the popup has opened.
  Task<> ShowAsync(Ref<IAPManager> manager);

  /// The date that the three texts name, if they name one that exists.
  static std::optional<DateTime> ReadDate(const std::string& year, const std::string& month, const std::string& day);
  /// Whether a field's text is a whole number in its range; the year's range ends with this year.
  static bool IsInRange(const std::string& text, int low, int high);

 private:
  void CheckFields();
  Task<> ConfirmAsync();
  Task<> RegisterAsync();

  Ref<InputField> _yearInputField;
  Ref<InputField> _monthInputField;
  Ref<InputField> _dayInputField;
  Ref<Text> _chargeLimitText;

  Ref<IAPManager> _manager;
  Ref<ButtonElement> _decideButton;
  DateTime _dateOfBirth;
};

/// Says that a purchase would pass the month's limit, and how much is left of it.
class ChargeErrorPopup : public ZVNPopupContentBase {
  COMPONENT(ChargeErrorPopup, ZVNPopupContentBase);

 public:
  using Base::ShowAsync;
  Task<> ShowAsync(Ref<IAPManager> manager);

 private:
  Ref<Text> _chargeRemainText;
  Ref<Text> _chargeLimitText;
};

}  // namespace Game
