#pragma once

#include "game/scaffold/standard_scene_base.h"
#include "game/ui/list/selectable_list.h"

namespace Game {

class AttributeIcon;
class ShopCategoryCarousel;
struct ShopCategoryCarouselContext;
struct TowerMaster;

/// A tower and the highest floor that the player has cleared in it.
struct TowerSelectListData : RefCounted {
  TowerSelectListData(Ref<TowerMaster> master, int clearedOrder)
      : Master(std::move(master)), ClearedOrder(clearedOrder) {}

  Ref<TowerMaster> Master;
  int ClearedOrder;
};

/// A tower's banner, its floors cleared out of all, and who may enter it.
class TowerSelectListCell : public SelectableListItemViewBase<Ref<TowerSelectListData>> {
  COMPONENT(TowerSelectListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<TowerSelectListData>& data) override;
  void SetAdmissionIcons(const Ref<TowerSelectListData>& data);

 private:
  Ref<RawImage> _banner;
  Ref<Text> _status;
  Ref<GameObject> _completeText;
  Ref<AttributeIcon> _attributeIcon;
  Ref<RawImage> _characterIcon;
  Ref<Component> _iconContainer;
  Ref<GameObject> _noCondition;
};

class TowerSelectListView : public SelectableVerticalGridListManager<TowerSelectListCell, Ref<TowerSelectListData>> {
  COMPONENT(TowerSelectListView, SelectableVerticalGridListManager);
};

/// The towers within their term, by category.
class TowerSelectPresenter : public StandardSceneBase {
  COMPONENT(TowerSelectPresenter, StandardSceneBase);

 public:
  Task<> InitializeAsync() override;
  /// Opens on the context's category, and keeps the one chosen in it.
  Task<> InitializeAsync(Ref<ShopCategoryCarouselContext> context);
  Task<> OpenAsync() override;

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }
  Task<> SelectAsync(Ref<TowerMaster> tower);

  Ref<ShopCategoryCarousel> _carousel;
  Ref<TowerSelectListView> _listView;

  Ref<ShopCategoryCarouselContext> _context;
  Array<Ref<TowerSelectListData>> _towers;
};

}  // namespace Game
