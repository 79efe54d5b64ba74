#pragma once

#include "game/app/modules/fade_module_base.h"

namespace Game {

/// A header that keeps the player's diamonds on show, with a button to the shop.
class StatusHeaderModuleBase : public FadeModuleBase {
  COMPONENT(StatusHeaderModuleBase, FadeModuleBase);

 public:
  static constexpr int UpdateIntervalMilliseconds = 300;

  Task<> InitializeAsync() override;
  Task<> OnChangeSceneAsync() override;

  virtual void UpdateDiamondText();
  /// Its purchase buttons stop answering, until the next scene change.
  virtual void DisableButtons() { SetPurchasable(*_diamondPurchaseButton, false); }

 protected:
  void Start() override;
  /// The periodic refresh.
  virtual void UpdateInterval() { UpdateDiamondText(); }
  /// Lets a purchase button answer or not; one that does not keeps its amount and fades its plus.
  static void SetPurchasable(Button& button, bool purchasable);

  Ref<Text> _diamondText;
  Ref<Button> _diamondPurchaseButton;
};

}  // namespace Game
