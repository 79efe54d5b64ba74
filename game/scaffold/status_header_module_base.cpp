/*
 * Keeps the diamond amount current and opens the diamond shop from the header. `Start` connects
 * wallet changes and a repeating timer to the virtual `UpdateInterval`, so a derived header
 * refreshes its own amounts by overriding that one method. Each scene change sets the purchase
 * button anew, which is what ends an earlier `DisableButtons`.
 */
#include "game/scaffold/status_header_module_base.h"

#include "game/app/extensions/number_extensions.h"
#include "game/app/action_log.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"

namespace Game {

REGISTER(StatusHeaderModuleBase, _diamondText, _diamondPurchaseButton);

void StatusHeaderModuleBase::Start() {
  // Amounts follow the wallet at once; the timer is for the stamina that recovers with time.
  Player::OnChanged(PlayerTopic::Wallet).Subscribe(this, [this] { UpdateInterval(); });
  // Dividing by a float gives 0.3 s; with whole numbers 300 / 1000 would be 0.
  Timer(0, UpdateIntervalMilliseconds / 1000.0f).Subscribe(this, [this] { UpdateInterval(); });
  AddSE(_diamondPurchaseButton->OnClick()).Subscribe(this, [] {
    ActionLog::SendAsync(EnterDiamondShopSource::StatusHeader).Forget();
    return Routes::DiamondShop.OpenAsync();
  });
}

Task<> StatusHeaderModuleBase::InitializeAsync() {
  UpdateDiamondText();
  return {};
}

Task<> StatusHeaderModuleBase::OnChangeSceneAsync() {
  SetPurchasable(*_diamondPurchaseButton, !TutorialManager::IsTutorial());
  return {};
}

void StatusHeaderModuleBase::SetPurchasable(Button& button, bool purchasable) {
  constexpr float FadedPlusAlpha = 0.3f;
  button.SetInteractable(purchasable);
  // The plus is optional: a button without such a descendant only changes whether it answers.
  if (const auto plus = button.GetGameObject()->FindDescendant("Plus")) {
    plus->GetOrAddComponent<CanvasGroup>()->SetAlpha(purchasable ? 1 : FadedPlusAlpha);
  }
}

void StatusHeaderModuleBase::UpdateDiamondText() { _diamondText->SetText(ToCommaString(Player::Wallet().GetDiamondNum())); }

}  // namespace Game
