/*
 * Fills a before-and-after display for one stamina; the name, icon and limit all follow from its
 * category, while the two amounts are shown as given.
 */
#include "game/scaffold/stamina/stamina_change_view.h"

#include "game/app/extensions/text_extensions.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

REGISTER(StaminaChangeView, _staminaIcon, _itemIconSprites, _valueNameText, _currentVoltageText, _afterVoltageText,
         _attentionText);

void StaminaChangeView::Render(StaminaCategory category, int before, int after) {
  const std::string name = StaminaManager::GetStaminaName(category);
  // Indexed by the category's number, so the sprites must be listed in enum order.
  _staminaIcon->SetSprite(_itemIconSprites[ToInt(category)]);
  _valueNameText->SetText(name);
  SetInt(_currentVoltageText, before);
  SetInt(_afterVoltageText, after);
  _attentionText->SetText(
      GameText::StaminaRecoveryLimitGuidance.Format(name, StaminaManager::GetStaminaMaxAllowCount(category)));
}

}  // namespace Game
