#pragma once

#include "game/masters/fwd.h"
#include "game/shop/exchange/exchange_views.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class ExchangeItemModel;
class ExchangeItemSubView;

/// One reward that the week's tickets buy: sold out, or waiting for a card that must be owned first.
class QuestExchangeItemView : public SelectableListItemViewBase<Ref<ExchangeItemModel>> {
  COMPONENT(QuestExchangeItemView, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<ExchangeItemModel>& model) override;

 private:
  Ref<ExchangeItemSubView> _subView;
  Ref<GameObject> _cover;
  Ref<GameObject> _soldOutBadge;
};

/// The rewards in large cells, or in small ones when there are many.
class QuestExchangeItemListView
    : public SelectableVerticalGridListManager<QuestExchangeItemView, Ref<ExchangeItemModel>>,
      public IExchangeItemListView {
  COMPONENT(QuestExchangeItemListView, SelectableVerticalGridListManager);

 public:
  Observable<Ref<ExchangeItemModel>> OnSelected() const override { return SelectableVerticalGridListManager::OnSelected(); }
  void Initialize() override { SelectableVerticalGridListManager::Initialize(); }
  void UpdateSetting(bool isSmallMode);

 private:
  Ref<RectTransform> _listItemLarge;
  Ref<RectTransform> _listItemSmall;
};

/// The week's tour rewards: each ticket held buys one of them, through the exchange's own confirmation.
class QuestExchangePopup : public ZVNPopupContentBase {
  COMPONENT(QuestExchangePopup, ZVNPopupContentBase);

 public:
  /// Above this many rewards, the cells are small.
  static constexpr int ListCellSmallModeThreshold = 8;

  /// Ends once the popup has opened; an exchange made or the close button closes it.
  Task<> ShowAsync(Ref<StockMaster> ticket);
  /// The rewards that the ticket pays for, in master order, with what has been taken of each.
  static Array<Ref<ExchangeItemModel>> ItemsFor(const StockMaster& ticket, const Map<int, int>& exchangedCounts);

 private:
  Ref<Text> _message;
  Ref<QuestExchangeItemListView> _list;
};

}  // namespace Game
