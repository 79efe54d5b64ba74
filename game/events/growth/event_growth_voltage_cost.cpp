/*
 * Draws a voltage cost in a popup and waits for the player's answer to it. Show reports whether
 * the voltage is short, and ConfirmGrowthVoltageCostAsync takes that as its starting state, then
 * refreshes it through redraw after each recovery.
 */
#include "game/events/growth/event_growth_voltage_cost.h"

#include "game/app/display/color_preset.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/events_texts.h"
#include "game/masters/text/live_texts.h"
#include "game/scaffold/status_header_module.h"
#include "pumice/popup/elements.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

bool EventGrowthVoltageCost::Show(int cost, const std::string& line, const Ref<ButtonElement>& decide,
                                  std::string_view decideText) const {
  const int current = StaminaManager::GetCurrentValue(StaminaCategory::Voltage);
  // Having exactly the cost is enough: 5 held against 5 leaves 0. With 3 held, the after text
  // reads -2, as it is not clamped.
  const bool isShort = current < cost;
  const Color colour = isShort ? ColorPreset::Shortage : Color::White;
  Now->SetText(ToString(current));
  After->SetText(ToString(current - cost));
  After->SetColor(colour);
  Line->SetText(isShort ? GameText::PokerFoldVoltageNotEnoughConfirm.ToString() : line);
  Line->SetColor(colour);
  decide->SetText(isShort ? GameText::FoldVoltageRecoveryButton.ToString() : std::string(decideText));
  return isShort;
}

Task<bool> ConfirmGrowthVoltageCostAsync(Ref<ButtonElement> cancel, Ref<ButtonElement> decide, bool isShort,
                                         std::function<bool()> redraw) {
  while (true) {
    // The index follows the argument order, so 0 is cancel.
    const int chosen = co_await WhenAny(cancel->OnClick().FirstAsync(), decide->OnClick().FirstAsync());
    if (chosen == 0) co_return false;
    SoundPlayer::Play(OutgameSE::OK);
    if (!isShort) co_return true;
    co_await StatusHeaderModule::ShowVoltageRecoveryPopupAsync();
    // Recovery confirms nothing by itself; the loop waits for another press.
    isShort = redraw();
  }
}

}  // namespace Game
