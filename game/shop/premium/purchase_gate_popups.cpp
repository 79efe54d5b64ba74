/*
 * Asks for a date of birth and registers it, and tells the player when the month's limit stops a
 * purchase. In the first popup each finished edit leads to CheckFields, which stores a valid date
 * and unlocks the decide button; the button leads through a confirmation to RegisterAsync, which
 * writes the server's charge data into the shared IAPManager. ShowAsync has to run first, since it
 * sets the manager and the button that the later steps use. The second popup only reads the
 * manager.
 */
#include "game/shop/premium/purchase_gate_popups.h"

#include "engine/rpc/rpc_exception.h"
#include "game/app/api_client.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/items/charge_limit_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"
#include "game/shop/premium/iap_manager.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/simple_popup.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/api_status_code.h"

namespace Game {

REGISTER(DateOfBirthSetPopup, _yearInputField, _monthInputField, _dayInputField, _chargeLimitText);
REGISTER(ChargeErrorPopup, _chargeRemainText, _chargeLimitText);

bool DateOfBirthSetPopup::IsInRange(const std::string& text, int low, int high) {
  // Nine digits at most keep std::stoi from overflowing, as 999999999 still fits an int. The empty
  // test is needed because all_of accepts an empty text, on which std::stoi would throw. Leading
  // zeros pass, so "07" counts as 7.
  if (text.empty() || text.size() > 9 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const int value = std::stoi(text);
  return value >= low && value <= high;
}

std::optional<DateTime> DateOfBirthSetPopup::ReadDate(const std::string& year, const std::string& month,
                                                      const std::string& day) {
  // These checks come before the conversions and the table lookup: they keep std::stoi from
  // throwing and m - 1 within 0 to 11.
  if (!IsInRange(year, 1, 9999) || !IsInRange(month, 1, 12) || !IsInRange(day, 1, 31)) return std::nullopt;
  const int y = std::stoi(year), m = std::stoi(month), d = std::stoi(day);
  const bool isLeap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The day is held against the real length of the month: 29 February passes in 2024 (28 + 1) but
  // not in 2023, and 2000 is a leap year while 1900 is not.
  if (d > lengths[m - 1] + (m == 2 && isLeap ? 1 : 0)) return std::nullopt;
  // Zero padding gives the parser one fixed shape: 2001, 2 and 3 become "2001-02-03".
  return DateTime::Parse(Format("{0:0000}-{1:00}-{2:00}", y, m, d));
}

Task<> DateOfBirthSetPopup::ShowAsync(Ref<IAPManager> manager) {
  _manager = manager;
  SetTitle(GameText::RegisterDateOfBirth);
  _chargeLimitText->SetText(ChargeLimitMaster::GetChargeLimitInfo());
  co_await AddCancelButtonAsync();
  _decideButton = co_await AddBottomButtonAsync(true);
  _decideButton->SetText(GameText::Decide);
  // Locked until CheckFields finds a full date, so ConfirmAsync does not start from the blank
  // _dateOfBirth set below.
  _decideButton->GetButton()->SetInteractable(false);

  const int thisYear = DateTime::Now().Year();
  const auto check = [this](const Ref<InputField>& field, int low, int high) {
    field->OnEndEdit().Subscribe(this, [this, field, low, high] {
      // Clearing comes before CheckFields, so a month of 13 is already empty when the three fields
      // are read together.
      if (!IsInRange(field->GetText(), low, high)) field->SetText("");
      CheckFields();
    });
  };
  check(_yearInputField, 1903, thisYear);
  check(_monthInputField, 1, 12);
  check(_dayInputField, 1, 31);

  _dateOfBirth = DateTime();
  AddSE(_decideButton->OnClick()).Subscribe(this, [this] { return ConfirmAsync(); });
  co_await Base::ShowAsync();
}

void DateOfBirthSetPopup::CheckFields() {
  const auto date = ReadDate(_yearInputField->GetText(), _monthInputField->GetText(), _dayInputField->GetText());
  // A date stored earlier stays in _dateOfBirth when the fields turn invalid; the locked button
  // keeps it from being sent.
  _decideButton->GetButton()->SetInteractable(date.has_value());
  if (date) {
    _dateOfBirth = *date;
    return;
  }
  const bool allFilled = !_yearInputField->GetText().empty() && !_monthInputField->GetText().empty() &&
                         !_dayInputField->GetText().empty();
  // Three filled fields that name no date, such as 2023, 2 and 30, usually mean a day too high for
  // its month, so the day alone is cleared and the rest stays.
  if (allFilled) _dayInputField->SetText("");
}

Task<> DateOfBirthSetPopup::ConfirmAsync() {
  const bool isDecided =
      co_await Popup()
          .Pieces([](Ref<SimplePopup> popup) { return popup->AddTextAsync(GameText::CannotBeChangedAfterwards); })
          .ShowOkCancelPopupAsync(GameText::DateOfBirthRegisterConfirm.Format(_dateOfBirth.ToString("yyyy年MM月dd日")),
                                  GameText::Cancel, GameText::Decide);
  // Cancelling here returns to the open popup with its fields untouched.
  if (isDecided) co_await RegisterAsync();
}

Task<> DateOfBirthSetPopup::RegisterAsync() {
  using enum ApiStatusCode;
  // The two listed codes come back as a refusal that can be told apart below. Only the date part
  // is sent.
  const auto call = co_await ApiClient::Create<IPurchaseService>().SendDateOfBirthAsync.Handling(
      LimitExceed, TermsNotValid)(_dateOfBirth.Date());
  if (call.IsRefused()) {
    const std::string text = call.Is(LimitExceed) ? GameText::DateOfBirthAlreadyRegistered.ToString()
                                                  : GameText::InvalidDateOfBirth.ToString();
    co_await Popup(GameText::Error).ShowOkPopupAsync(text, GameText::Close);
    // An invalid date leaves the popup open for another try.
    if (!call.Is(LimitExceed)) co_return;
    // The server holds a date already, as after a registration whose answer was lost and that was sent again: it
    // cannot be changed, so its charge data is read back and the question ends.
    const auto catalogue = co_await ApiClient::Create<IPurchaseService>().GetListAsync();
    // Without charge data there is nothing to hand to the manager, so the popup stays open.
    if (!catalogue->Charge) co_return;
    _manager->ChargeData = catalogue->Charge;
    HideAsync().Forget();
    co_return;
  }
  // The manager gets the new charge data before the popup starts to hide; the hiding itself is not
  // awaited.
  _manager->ChargeData = *call;
  HideAsync().Forget();
}

Task<> ChargeErrorPopup::ShowAsync(Ref<IAPManager> manager) {
  SetTitle(GameText::PurchaseError);
  // What is left is the limit minus this month's charges: 5000 with 3200 charged shows 1800.
  // ChargeData is read without a check, so it must be loaded before this popup is shown.
  _chargeRemainText->SetText(
      GameText::PurchaseLimitReached.Format(manager->ChargeLimit() - manager->ChargeData->ChargeThisMonth));
  _chargeLimitText->SetText(manager->ChargeLimitInfo());
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
