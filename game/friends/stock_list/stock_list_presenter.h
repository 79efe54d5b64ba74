#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"
#include "game/ui/list/scroll_position_memory.h"
#include "pumice/list/vertical_grid_list_manager.h"

namespace Game {

class StockIcon;
class Tab;

/// One kind of item and how many the player holds, in the warning colour at the most that can be held.
class StockListCell : public ListItemViewBase<Ref<StockMaster>> {
  COMPONENT(StockListCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<StockMaster>& stock) override;

 private:
  Ref<StockIcon> _stockIcon;
  Ref<Text> _name;
};

class StockListView : public VerticalGridListManager<StockListCell, Ref<StockMaster>> {
  COMPONENT(StockListView, VerticalGridListManager);
};

/// Everything the player holds but cards, by the tabs of the items' display categories.
class StockListPresenter : public StandardSceneBase {
  COMPONENT(StockListPresenter, StandardSceneBase);

 public:
  Task<> InitializeAsync() override;
  /// The player's stocks in their term, by category and then id. A stock the game does not know is left out.
  static Array<Ref<StockMaster>> Stocks();
  /// The tabs: every display category but the hidden one.
  static Array<Ref<StockViewCategoryMaster>> Categories();

 private:
  Ref<StockListView> _view;
  Ref<Tab> _tab;
  ScrollToggleExtensions::Setter<Ref<StockMaster>> _showTab;
};

}  // namespace Game
