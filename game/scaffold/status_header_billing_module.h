#pragma once

#include "engine/core/set.h"
#include "game/scaffold/status_header_module_base.h"

namespace Game {

class MileageNextRankGauge;
class StockItemOneLineView;

/// The header of shops and gachas: free and paid diamonds or the items that a gacha takes, and the mileage gauge.
class StatusHeaderBillingModule : public StatusHeaderModuleBase {
  COMPONENT(StatusHeaderBillingModule, StatusHeaderModuleBase);

 public:
  Task<> InitializeAsync() override;
  Task<> OnChangeSceneAsync() override;
  void UpdateDiamondText() override;

  Task<> RequestMileagePointUpdateAsync();
  /// Shows the last `usePoint` of the points that were last fetched being added.
  void PlayGaugeAnimation(int usePoint);

  /// Shows these stocks in place of the diamonds, unless diamonds are among them.
  void RenderRequiredStockItems(const Set<int>& stockIds);
  void ResetAmountView() { ShowDiamonds(true); }

 private:
  void ShowDiamonds(bool isShown);

  Ref<MileageNextRankGauge> _mileage;
  Ref<Button> _mileageButton;
  Ref<Text> _mileageCampaignText;
  Ref<Text> _diamondFree;
  Ref<Text> _diamondPaid;
  Ref<GameObject> _diamondAmountView;
  Ref<GameObject> _stockItemsAmountView;
  Ref<StockItemOneLineView> _stockItemView;
  int _point = 0;
};

}  // namespace Game
