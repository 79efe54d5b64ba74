#pragma once

#include "game/events/growth/event_growth_map_model.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class CardOverwriteComparator;
class RewardIcon;
class StockItemAmountChangeView;

/// One offer of a treasure chest.
struct EventGrowthTreasureRewardSelectCellData : RefCounted {
  EventGrowthTreasureRewardSelectCellData(Ref<GrowthMember> member, Ref<TreasureSelection> selection, int index);
  bool IsSkillLvUp() const;
  bool IsSkillLvDown() const;
  std::string GetDescription(bool isDone) const;
  void UpdateSelect(bool isSelect) { IsSelect = isSelect; }

  Ref<GrowthMember> TargetMember;
  Ref<TreasureSelection> Selection;
  bool IsSelect = false;
  int Index = 0;
  int OwnedStockNum = 0;
};

class EventGrowthTreasureRewardSelectElement
    : public SelectableListItemViewBase<Ref<EventGrowthTreasureRewardSelectCellData>> {
  COMPONENT(EventGrowthTreasureRewardSelectElement, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<EventGrowthTreasureRewardSelectCellData>& data) override;

 private:
  Ref<Text> _description;
  Ref<RewardIcon> _icon;
  Ref<GameObject> _skillRow;
  Ref<Text> _skillLvBefore;
  Ref<Text> _skillLvAfter;
  /// What the member's skill does now beside what the offer's would.
  Ref<CardOverwriteComparator> _comoparator;
  Ref<GameObject> _stockRow;
  Ref<StockItemAmountChangeView> _stockElement;
  Ref<GameObject> _selectedObj;
};

class EventGrowthTreasureRewardSelectListView
    : public SelectableVerticalGridListManager<EventGrowthTreasureRewardSelectElement,
                                               Ref<EventGrowthTreasureRewardSelectCellData>> {
  COMPONENT(EventGrowthTreasureRewardSelectListView, SelectableVerticalGridListManager);

 public:
  void Select(const Ref<EventGrowthTreasureRewardSelectCellData>& cell);
};

/// A treasure's offers, one of which the player takes; it stays until the server has it.
class EventGrowthTreasureRewardSelectPopup : public ZVNPopupContentBase {
  COMPONENT(EventGrowthTreasureRewardSelectPopup, ZVNPopupContentBase);

 public:
  /// The member as the choice left it, or none.
  Task<Ref<GrowthMember>> ShowAsync(Ref<EventMaster> eventMaster, Ref<GrowthTreasureCandidate> data);

 private:
  /// The choice at the server; nothing is kept of a failed one.
  Task<Ref<TreasureSelectResult>> SelectRewardAsync(Ref<EventMaster> event, int selectIndex, int targetCardId);

  Ref<EventGrowthTreasureRewardSelectListView> _listView;
  Ref<EventGrowthTreasureRewardSelectCellData> _selected;
};

/// What the chest gave.
class EventGrowthTreasureRewardConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(EventGrowthTreasureRewardConfirmPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<EventGrowthTreasureRewardSelectCellData> cell);

 private:
  Ref<Text> _description;
  Ref<EventGrowthTreasureRewardSelectElement> _cell;
};

}  // namespace Game
