#pragma once

#include "engine/math/color.h"
#include "engine/text/text.h"
#include "game/ui/list/reusable_list.h"
#include "pumice/popup/elements.h"
#include "shared/enums/item_enums.h"

namespace Game {

struct StockMaster;

/// `<RequiredStockCell>`: an item that an action needs, with how many the player has and how many it takes.
class RequiredStockCell : public Component {
  COMPONENT(RequiredStockCell, Component);

 public:
  void SetData(int id, int requiredAmount, RewardCategory category = RewardCategory::Stock,
               TextAlignment alignment = TextAlignment::Right);
  void ToggleCover(bool isShow, std::string coverText = {});
  bool IsEnough() const { return _isEnough; }

 private:
  Ref<StockIcon> _icon;
  Ref<Text> _stockText;
  Ref<Text> _requiredText;
  Ref<GameObject> _cover;
  Ref<Text> _coverText;

  std::optional<Color> _defaultColor;
  bool _isEnough = false;
};

/// `<RequiredStockList>`: a row of those. `Clear` it, then `Add` each item.
class RequiredStockList : public ReusableList<RequiredStockCell> {
  COMPONENT(RequiredStockList, ReusableList);

 public:
  Ref<RequiredStockCell> Add();
  Ref<RequiredStockCell> Add(int stockId, int requiredAmount, RewardCategory category = RewardCategory::Stock);
};

class RequiredStockListElement : public BaseElement {
  COMPONENT(RequiredStockListElement, BaseElement);

 public:
  const Ref<RequiredStockList>& List() const { return _list; }

 private:
  Ref<RequiredStockList> _list;
};

/// A stock's small picture and how much of it the player can spend.
class StockItemOneLineViewCell : public Component {
  COMPONENT(StockItemOneLineViewCell, Component);

 public:
  void Render(int stockId, bool showAmount = true);

 private:
  Ref<RawImage> _icon;
  Ref<Text> _amount;
  /// Spells out the free and the paid part of diamonds.
  bool _showDetail = false;
};

/// `<StockLine showDetail="true"/>`: the currencies of a shop or a gacha in one line.
class StockItemOneLineView : public ReusableList<StockItemOneLineViewCell> {
  COMPONENT(StockItemOneLineView, ReusableList);

 public:
  void Render(const Array<int>& stockIds, bool showAmount = true);
};

/// `<StockAmountChange>`: a stock's count before and after something.
class StockItemAmountChangeView : public Component {
  COMPONENT(StockItemAmountChangeView, Component);

 public:
  void Render(const Ref<StockMaster>& stock, int beforeValue, int afterValue);

 private:
  Ref<RawImage> _stockItemIcon;
  Ref<Text> _before;
  Ref<Text> _after;
};

/// A row of stock icons with their counts, for a popup.
class StockListElement : public BaseElement {
  COMPONENT(StockListElement, BaseElement);

 public:
  /// Pairs of stock id and count. It can be filled once.
  Task<> SetStocksAsync(Array<std::pair<int, int>> stocks);

 private:
  Ref<StockIcon> _stockIconBase;
};

}  // namespace Game
