/*
 * Asks how to recover a stamina and returns the button that was pressed as the choice. `ShowAsync`
 * fills the popup, starts listening, opens it, and returns once it has been pressed and hidden.
 */
#include "game/scaffold/stamina/stamina_recovery_method_select_popup.h"

#include "game/app/sound/sound_player.h"
#include "game/masters/items/stamina_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/popup/elements.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

REGISTER(StaminaRecoveryMethodSelectPopup, _itemButton, _itemImage, _hasNoItem, _itemSprites, _diamondButton,
         _freeRecovery, _rehearsalButton, _descriptionText, _rehearsalText);

Task<StaminaRecoveryChoices> StaminaRecoveryMethodSelectPopup::ShowAsync(int recoveryCount, bool showRehearsal,
                                                                         StaminaCategory category) {
  const std::string name = StaminaManager::GetStaminaName(category);
  SetTitle((showRehearsal ? GameText::StaminaNotEnoughConfirm : GameText::StaminaRecoveryMethodSelect).Format(name));
  _descriptionText->SetText(StaminaManager::GetRecoverStaminaConfirm(category));
  _rehearsalText->SetText(GameText::RehearsalGuidanceToVoltage.Format(name));
  _itemImage->SetSprite(_itemSprites[ToInt(category)]);

  // An item listed with a count of 0 does not enable the button.
  const bool hasItem = StaminaManager::GetRecoveryItems(category).Any([](const auto& item) { return item.second > 0; });
  _itemButton->SetInteractable(hasItem);
  _hasNoItem->SetActive(!hasItem);
  // Looks up the recovery about to be made: after 2 recoveries, the third one's price decides
  // whether the free mark shows.
  _freeRecovery->SetActive(VoltageRecoverMaster::GetByCount(category, recoveryCount + 1)->DiamondAmount == 0);
  _rehearsalButton->SetActive(showRehearsal);
  for (const auto& button : {_itemButton, _diamondButton, _rehearsalButton}) {
    // These are not close buttons, so each has to hide the popup itself; otherwise the wait for
    // hiding below would not end.
    AddSE(button->OnClick()).Subscribe(this, [this] { return HideAsync(); });
  }

  const auto close = co_await AddCloseButtonAsync();
  // Listening starts before the popup opens, so an early press is not lost. The result is a
  // position in this list (close 0, item 1, diamond 2, rehearsal 3), so the order must match
  // `StaminaRecoveryChoices`.
  const auto pressed = WhenAny(close->OnClick().FirstAsync(), _itemButton->OnClick().FirstAsync(),
                               _diamondButton->OnClick().FirstAsync(), _rehearsalButton->OnClick().FirstAsync());
  co_await Base::ShowAsync();

  const auto choice = static_cast<StaminaRecoveryChoices>(co_await pressed);
  co_await WaitHideAsync();
  co_return choice;
}

}  // namespace Game
