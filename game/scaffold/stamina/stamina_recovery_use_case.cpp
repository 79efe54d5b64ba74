/*
 * Takes a player from choosing how to recover stamina to the server's answer. It asks the server
 * for today's count of diamond recoveries, lets one popup pick the means and a second settle the
 * cost, then sends that cost as a map of stock id to amount. An empty map ends the flow without a
 * request. After a successful recovery the local stamina and stocks are brought up to the answer
 * before the gain is announced, and the caller's callback runs last.
 */
#include "game/scaffold/stamina/stamina_recovery_use_case.h"

#include <limits>

#include "engine/rpc/rpc_exception.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_updates.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/stamina/stamina_recovery_method_select_popup.h"
#include "game/scaffold/stamina/voltage_recovery_diamond_select_popup.h"
#include "game/scaffold/stamina/voltage_recovery_item_select_pop_up.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "shared/logic/stamina_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/user_service.h"

namespace Game {

namespace {

/// False when the server refused for the day's limit or the day's change, which the player has then been told. The
/// request pipeline explains any other refusal, and it goes on up.
Task<bool> RecoverAsync(StaminaCategory category, Map<int, int> cost) {
  using enum ApiStatusCode;
  const std::string name = StaminaManager::GetStaminaName(category);
  const auto call = co_await ApiClient::Create<IUserService>().RecoveryVoltageAsync.Handling(
      LimitExceed, TermsNotValid)(category, cost);
  if (call.Is(LimitExceed)) {
    const int limit = GetValue(CommonValueType::VoltageMaxAllowCount);
    co_await ShowMessageAsync(GameText::StaminaCanBeRecoveredUpTo.Format(name, limit));
    co_return false;
  }
  if (call.Is(TermsNotValid)) {
    co_await ShowConfirmAsync(GameText::ProcessInterruptedDueToDateChanged);
    co_return false;
  }

  const auto answer = *call;
  // Must be read before the update below, since the gain is the difference between the two
  // readings: 40 before and 70 after announces 30.
  const int before = StaminaManager::GetCurrentValue(category);
  Player::UpdateStamina(answer);
  Player::UpdateStocks(answer->Stocks);
  const int gain = StaminaManager::GetCurrentValue(category) - before;
  co_await Popup(GameText::StaminaRecovery.Format(name))
      .ShowOkPopupAsync(GameText::VoltageRecovered.Format(name, gain));
  co_return true;
}

}  // namespace

Task<StaminaRecoveryChoices> StaminaRecoveryUseCase::ShowStaminaRecoveryPopupAsync(
    bool showRehearsalButton, bool isMultiLiveNow, std::function<void()> onRecoveryStamina, StaminaCategory category) {
  const int count = co_await ApiClient::Create<IUserService>().GetTodayVoltageDiamondCountAsync(category);
  // The next recovery is the count's successor.
  if (count < 0 || count == std::numeric_limits<int>::max()) {
    co_await ErrorHandlingFilter::RefuseAnswerAsync(Format("a count of {0} recoveries", count));
  }
  const auto choice = co_await ShowPopupAsync<StaminaRecoveryMethodSelectPopup>(count, showRehearsalButton, category);

  Map<int, int> cost;
  if (choice == StaminaRecoveryChoices::UseItem) {
    cost = co_await ShowPopupAsync<VoltageRecoveryItemSelectPopUp>(category);
  } else if (choice == StaminaRecoveryChoices::UseDiamond) {
    cost = co_await ShowPopupAsync<VoltageRecoveryDiamondSelectPopup>(count, isMultiLiveNow, category);
  }
  // Still empty after a cancel or a rehearsal, for which no second popup opens, and after a second
  // popup that closed without a confirmation. The choice is returned all the same.
  if (cost.IsEmpty()) co_return choice;

  // The recovery stands on the left so that it runs even without a callback. Testing the callback
  // matters because calling an empty `std::function` throws.
  if (co_await RecoverAsync(category, cost) && onRecoveryStamina) onRecoveryStamina();
  co_return choice;
}

}  // namespace Game
