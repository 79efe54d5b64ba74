#pragma once

#include <functional>

#include "engine/core/map.h"
#include "engine/ui/layout_group.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class ExchangeItemListView;
class ExchangeItemModel;
class IExchangeItemListView;
class PollingPlaceCandidateListView;
class StockItemOneLineView;
class Tab;
struct ExchangeMaster;

/// Exchanges made this period by exchange item id: the list keeps them, and the shop that it opens writes into them,
/// so that coming back to that shop needs no call.
struct ExchangeCounts : RefCounted {
  Map<int, int> Counts;
};

/// One shop: the stocks that it takes, and its offers or, in a polling place, its candidates, by category. It redraws
/// itself after every exchange made from it.
class ExchangeShopTopPresenter : public StandardSceneBase {
  COMPONENT(ExchangeShopTopPresenter, StandardSceneBase);

 public:
  /// Without counts it asks for them.
  Task<> InitializeAsync(Ref<ExchangeMaster> master, Ref<ExchangeCounts> alreadyExchangedCountDic);

  /// The offers that the player is shown now, in their order.
  static Array<Ref<ExchangeItemModel>> CreateItemsList(const ExchangeMaster& master, const Map<int, int>& counts);

 protected:
  void LateUpdate() override;

 private:
  void SetItemList(const Ref<IExchangeItemListView>& listView);
  Array<Ref<ExchangeItemModel>> GetListModelsByCategory(int index) const;
  void OnExchanged(int itemId, int count);
  Task<> ReloadCountsAsync();
  void SetDeliveryMoreDetailText();

  Ref<RawImage> _bannerImage;
  Ref<StockItemOneLineView> _requiredStockView;
  Ref<ExchangeItemListView> _itemListView;
  Ref<PollingPlaceCandidateListView> _candidateListView;
  Ref<Tab> _categoryTab;
  /// The offers' panel: in a shop without tabs, no taller than its offers.
  Ref<LayoutElement> _listPanel;
  Ref<Button> _deliveryScheduleButton;
  Ref<Text> _deliveryMoreDetailText;

  Ref<ExchangeMaster> _master;
  Ref<ExchangeCounts> _alreadyExchangedCountDic;
  Array<Ref<ExchangeItemModel>> _listModels;
  bool _isTabVisible = false;
  Array<std::string> _categories;
  std::function<void()> _updateFunc;
};

}  // namespace Game
