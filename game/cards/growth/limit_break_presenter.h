/*
 * Declares the screen that spends items to raise a card's level cap. The cost has two parts: fixed
 * items, which the player either has or lacks, and a value to be made up from items of the
 * player's choice. The base class drives the flow and calls the private overrides here.
 */
#pragma once

#include "game/cards/growth/upgrade_presenter_base.h"
#include "game/masters/cards/growth_rules.h"

namespace Game {

class CardParameterView;
class LimitBreakIcon;
class RequiredStockList;
class UsingNumberGauge;

/// Raises the level cap of a card that has reached it.
class LimitBreakPresenter : public UpgradePresenterForCard {
  COMPONENT(LimitBreakPresenter, UpgradePresenterForCard);

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<Card> card) override;

 private:
  std::string UpgradeName() const override;
  // Used both to list the player's items and to find an exchange offer that would supply more of
  // them.
  bool CanUseItem(const StockMaster& stock) const override { return _cost.Accepts(stock); }
  Ref<UseItemSelectModel> CreateModel(const Array<std::pair<int, int>>& items) const override;
  void UpdateView(int currentValue) override;
  Task<Ref<Shared::UpgradeCardResponse>> ConnectAsync(Map<int, int> usedStocks) const override;
  Task<> OnExecuteAsync(Ref<Card> before) override;

  void HideItemChoice();
  void OfferExchange();

  Ref<LimitBreakIcon> _limitBreakIcon;
  Ref<Text> _beforeMaxLevelText;
  Ref<Text> _afterMaxLevelText;
  Ref<CardParameterView> _parameterView;
  Ref<RequiredStockList> _requiredStockList;
  Ref<UsingNumberGauge> _usingNumberGauge;
  // Takes the confirm button's place when the owned items cannot reach the needed value and an
  // exchange sells some.
  Ref<Button> _exchangeShopButton;

  LimitBreakCost _cost;
  /// Whether the player has the fixed items.
  bool _enoughItems = true;
};

}  // namespace Game
