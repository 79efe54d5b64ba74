#pragma once

#include "game/cards/growth/upgrade_presenter_base.h"

namespace Game {

class CardParameterView;
class CardTitleView;
class ExpDiffModel;
class UpgradingLevelView;

/// A screen that raises one of a card's levels with experience items, and previews the level that they reach.
class UpgradePresenterForCardLevel : public UpgradePresenterForCard {
  COMPONENT(UpgradePresenterForCardLevel, UpgradePresenterForCard);

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<Card> card) override;

 protected:
  virtual Ref<ExpDiffModel> CreateExpDiff(const Card& card) const = 0;
  virtual int GetLevelValue(int exp) const = 0;
  /// Shows what that level would make of the card.
  virtual void Preview(Ref<Level> level) = 0;

 private:
  void UpdateView(int currentValue) override;

  Ref<CardTitleView> _titleView;
  Ref<CardIcon> _cardIcon;
  Ref<UpgradingLevelView> _levelView;

  Ref<ExpDiffModel> _expDiff;
};

/// Training: the card's own level, up to its cap.
class CardUpgradePresenter : public UpgradePresenterForCardLevel {
  COMPONENT(CardUpgradePresenter, UpgradePresenterForCardLevel);

  std::string UpgradeName() const override;
  bool CanUseItem(const StockMaster& stock) const override;
  Ref<UseItemSelectModel> CreateModel(const Array<std::pair<int, int>>& items) const override;
  Ref<ExpDiffModel> CreateExpDiff(const Card& card) const override;
  int GetLevelValue(int exp) const override;
  void Preview(Ref<Level> level) override;
  Task<Ref<Shared::UpgradeCardResponse>> ConnectAsync(Map<int, int> usedStocks) const override;
  Task<> OnExecuteAsync(Ref<Card> before) override;

  Task<> OfferLimitBreakAsync();

  Ref<CardParameterView> _parameterView;
};

/// The level of the card's skill.
class SkillUpgradePresenter : public UpgradePresenterForCardLevel {
  COMPONENT(SkillUpgradePresenter, UpgradePresenterForCardLevel);

  std::string UpgradeName() const override;
  bool CanUseItem(const StockMaster& stock) const override;
  Ref<UseItemSelectModel> CreateModel(const Array<std::pair<int, int>>& items) const override;
  Ref<ExpDiffModel> CreateExpDiff(const Card& card) const override;
  int GetLevelValue(int exp) const override;
  void Preview(Ref<Level> level) override;
  Task<Ref<Shared::UpgradeCardResponse>> ConnectAsync(Map<int, int> usedStocks) const override;
  Task<> OnExecuteAsync(Ref<Card> before) override;

  Ref<CardSkillView> _skillView;
};

}  // namespace Game
