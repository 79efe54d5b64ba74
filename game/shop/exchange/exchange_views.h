#pragma once

#include <utility>

#include "game/ui/list/reusable_list.h"
#include "game/ui/list/selectable_list.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Engine {
class Grid;
}

namespace Game {

class ExchangeItemModel;
class ExchangeItemRequiredView;
class ExchangeItemSubView;
class StockItemOneLineView;
struct ExchangeMaster;

/// The two ways a shop lists its offers, which the shop's scene drives alike.
class IExchangeItemListView {
 public:
  virtual ~IExchangeItemListView() = default;
  virtual Observable<Ref<ExchangeItemModel>> OnSelected() const = 0;
  virtual void Initialize() = 0;
};

/// One offer: what it gives, what is left this period and when that resets, and its costs.
class ExchangeItemView : public SelectableListItemViewBase<Ref<ExchangeItemModel>> {
  COMPONENT(ExchangeItemView, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<ExchangeItemModel>& model) override;

 private:
  Ref<ExchangeItemSubView> _subView;
  Ref<Text> _remainingNum;
  Ref<Text> _resetDate;
  Array<Ref<ExchangeItemRequiredView>> _requiredStocks;
  Ref<GameObject> _soldOutBadge;
  Ref<GameObject> _recommendedBadge;
  Ref<Text> _buttonText;
  Ref<GameObject> _cover;
};

class ExchangeItemListView : public SelectableVerticalGridListManager<ExchangeItemView, Ref<ExchangeItemModel>>,
                             public IExchangeItemListView {
  COMPONENT(ExchangeItemListView, SelectableVerticalGridListManager);

 public:
  Observable<Ref<ExchangeItemModel>> OnSelected() const override { return SelectableVerticalGridListManager::OnSelected(); }
  void Initialize() override { SelectableVerticalGridListManager::Initialize(); }
};

/// A shop on the list, and the votes of its candidates by item id when it is a polling place.
using ExchangeShopButtonData = std::pair<Ref<ExchangeMaster>, Array<int>>;

/// `<VoteGauge>`: the candidates' shares of the votes, one coloured segment each.
class ExchangeShopButtonCellGaugeList : public ReusableList<Image> {
  COMPONENT(ExchangeShopButtonCellGaugeList, ReusableList);

 public:
  void SetData(const Ref<ExchangeMaster>& shop, const Array<int>& voteCounts);
};

/// A shop's banner, the stocks that it takes, its deadline and, for a polling place, its gauge.
class ExchangeShopButtonCell : public SelectableListItemViewBase<ExchangeShopButtonData> {
  COMPONENT(ExchangeShopButtonCell, SelectableListItemViewBase);

 public:
  void UpdateData(const ExchangeShopButtonData& data) override;

 private:
  Ref<RawImage> _bannerImage;
  Ref<StockItemOneLineView> _requiredStockView;
  Ref<Text> _deadlineDate;
  OptionalRef<ExchangeShopButtonCellGaugeList> _paramGaugeList;
};

class ExchangeShopButtonView : public SelectableVerticalGridListManager<ExchangeShopButtonCell, ExchangeShopButtonData> {
  COMPONENT(ExchangeShopButtonView, SelectableVerticalGridListManager);
};

/// A candidate's picture and the votes that the player has cast for it this period.
class PollingPlaceCandidateView : public Component {
  COMPONENT(PollingPlaceCandidateView, Component);

 public:
  /// Room around the picture in the grid's cell.
  Vector2 CellMergin{28, 131};

  void UpdateData(const Ref<ExchangeItemModel>& data);
  Observable<Ref<ExchangeItemModel>> OnSelected() const;

 private:
  Task<> ShowPictureAsync();

  Ref<Button> _button;
  Ref<RawImage> _image;
  Ref<Text> _votes;
  Ref<ExchangeItemModel> _data;
};

/// The candidates of a polling place, as a grid whose cells fit the pictures.
class PollingPlaceCandidateListView : public ReusableList<PollingPlaceCandidateView>, public IExchangeItemListView {
  COMPONENT(PollingPlaceCandidateListView, ReusableList);

 public:
  void Initialize() override;
  Observable<Ref<ExchangeItemModel>> OnSelected() const override { return _onSelected; }
  /// A fill that a later one overtakes while it waits for its first picture gives up.
  Task<> SetListAsync(Array<Ref<ExchangeItemModel>> data);
  void UpdateViews();
  const Ref<ScrollRect>& ScrollRect() const { return _scrollRect; }

 private:
  void InitializeCell(const Ref<PollingPlaceCandidateView>& cell) override;

  Ref<Engine::ScrollRect> _scrollRect;
  Ref<Grid> _gridListLayout;
  Ref<GameObject> _emptyMessage;
  Array<Ref<ExchangeItemModel>> _dataList;
  Subject<Ref<ExchangeItemModel>> _onSelected;
  int _fill = 0;
};

}  // namespace Game
