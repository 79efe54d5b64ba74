#pragma once

#include "game/cards/single_card_presenter.h"
#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Shared {
struct UpgradeCardResponse;
}

namespace Game {

class UpgradeAnimation;
class UseItemSelectModel;
class UseItemSelectView;

/// A screen on which the player picks items to spend on something. Its layout has an `<UpgradeItemPicker>`.
class UpgradePresenterBase : public StandardSceneBase {
  COMPONENT(UpgradePresenterBase, StandardSceneBase);

 protected:
  /// Goes back past every such screen.
  static void ExitUpgradeScenes();

  /// Lists the usable items and wires the buttons.
  void Initialize();

  std::string BackgroundTexturePath() const override { return "ondemand/background/bg_training.jpg"; }
  virtual bool CanUseItem(const StockMaster& stock) const = 0;
  /// Takes pairs of stock id and owned count.
  virtual Ref<UseItemSelectModel> CreateModel(const Array<std::pair<int, int>>& items) const = 0;
  virtual void UpdateView(int currentValue) = 0;
  virtual Task<> ExecuteAsync() = 0;

  Ref<UseItemSelectView> _itemListView;
  Ref<Button> _resetButton;
  Ref<Button> _recommendButton;
  Ref<Button> _confirmButton;
  /// Between the items' heading and their rows, shown for the tutorial's banner.
  Ref<RectTransform> _bannerRoom;

  Ref<UseItemSelectModel> _model;
};

/// Such a screen for one of the player's cards, which changes only when the server has answered.
class UpgradePresenterForCard : public UpgradePresenterBase, public ISingleCardPresenter {
  COMPONENT(UpgradePresenterForCard, UpgradePresenterBase);

 public:
  MARKS(NeedsContext{});

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<Card> card) override;
  Task<> FinishOpenAsync() override;

 protected:
  virtual std::string UpgradeName() const = 0;
  virtual Task<Ref<Shared::UpgradeCardResponse>> ConnectAsync(Map<int, int> usedStocks) const = 0;
  /// After the animation. By default it says that the card can go no further, and leaves.
  virtual Task<> OnExecuteAsync(Ref<Card> before);

  Ref<Card> _card;

 private:
  Task<> ExecuteAsync() override;

  Ref<UpgradeAnimation> _animation;
};

}  // namespace Game
