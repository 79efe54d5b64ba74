/*
 * Lets the player pick recovery items and previews the stamina they would give. The selection
 * model is shared: the select view shows it, its recalculations drive the preview and the recover
 * button, and `ShowAsync` reads the used stocks from it after the popup has closed. `_isConfirmed`
 * decides whether that selection or an empty map is returned.
 */
#include "game/scaffold/stamina/voltage_recovery_item_select_pop_up.h"

#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/stamina/stamina_change_view.h"
#include "game/ui/popup/message.h"
#include "game/ui/stock/use_item_select_model.h"
#include "game/ui/stock/use_item_views.h"
#include "pumice/popup/elements.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

REGISTER(VoltageRecoveryItemSelectPopUp, _selectView, _changeView);

Task<Map<int, int>> VoltageRecoveryItemSelectPopUp::ShowAsync(StaminaCategory category) {
  SetTitle(GameText::ItemUseNumberSelect);
  const int initial = StaminaManager::GetCurrentValue(category);
  const auto selection = New<StandardUseItemSelectModel>(initial, StaminaManager::GetStaminaMaxAllowCount(category),
                                                         StaminaManager::GetRecoveryItems(category));
  _selectView->Show(selection);

  co_await AddCancelButtonAsync();
  const auto recover = co_await AddBottomButtonAsync(true);
  recover->SetText(GameText::Recover);
  AddSE(recover->OnClick()).Subscribe(this, [this, category] { return ConfirmAsync(category); });
  selection->OnRecalculated().Subscribe(this, [this, recover, category, initial](int value) {
    // The preview never falls below the starting stamina, even if the model reports a lower value.
    _changeView->Render(category, initial, std::max(initial, value));
    // The button answers only while the selection raises the stamina, so an empty choice cannot be
    // confirmed.
    recover->GetButton()->SetInteractable(value > initial);
  });

  co_await Base::ShowAsync();
  co_await WaitHideAsync();
  co_return _isConfirmed ? selection->GetUsedStocks() : Map<int, int>();
}

Task<> VoltageRecoveryItemSelectPopUp::ConfirmAsync(StaminaCategory category) {
  const auto question =
      GameText::UseSelectedItemsToRecoverStaminaConfirm.Format(StaminaManager::GetStaminaName(category));
  // A refusal keeps the popup open with the selection as it was, and the player can change it and
  // try again.
  _isConfirmed = co_await Game::ShowConfirmAsync(question);
  if (_isConfirmed) co_await HideAsync();
}

}  // namespace Game
