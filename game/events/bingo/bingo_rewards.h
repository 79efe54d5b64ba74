#pragma once

#include "game/masters/fwd.h"
#include "game/ui/navigation/multi_page_selector.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/list/list_item_view_base.h"
#include "pumice/list/vertical_grid_list_manager.h"
#include "shared/services/event_bingo_service.h"

namespace Game {

class RewardIcon;
class RewardWithName;
class Tab;

/// One reward phase of a card type, for its selector.
struct BingoRewardPhaseSelectData {
  Ref<BingoCardMaster> Master;
  /// None for the last phase.
  Ref<BingoCardMaster> NextMaster;
  int CardNumber = 0;
  BingoCardType CardType{};

  /// "1枚目〜5枚目", "6枚目", "7枚目〜".
  std::string Label() const;
  /// Phases already passed cannot be chosen.
  bool IsSelectable() const;
};

class BingoRewardPhaseSelectButton : public MultiPageSelectorCell<BingoRewardPhaseSelectData> {
  COMPONENT(BingoRewardPhaseSelectButton, MultiPageSelectorCell);

 public:
  void UpdateContent(const BingoRewardPhaseSelectData& data, bool isSelected) override;
  Observable<> OnClick() const override;

 private:
  Ref<Button> _button;
  Ref<Text> _selectedLabel;
  Ref<Text> _unselectedLabel;
};

class BingoRewardPhaseSelector : public MultiPageSelector<BingoRewardPhaseSelectButton, BingoRewardPhaseSelectData> {
  COMPONENT(BingoRewardPhaseSelector, MultiPageSelector);
};

struct BingoRewardCellModel {
  Ref<BingoRewardMaster> Master;
  int RemainingNum = 0;
};

class BingoRewardCell : public ListItemViewBase<BingoRewardCellModel> {
  COMPONENT(BingoRewardCell, ListItemViewBase);

 public:
  void UpdateData(const BingoRewardCellModel& model) override;

 private:
  Ref<RewardIcon> _itemIcon;
  Ref<Text> _name;
  Ref<Text> _amount;
  Ref<Text> _amountInBox;
};

class BingoRewardList : public VerticalGridListManager<BingoRewardCell, BingoRewardCellModel> {
  COMPONENT(BingoRewardList, VerticalGridListManager);
};

/// What a card can still pay: by card type, reward phase and category.
class BingoRewardConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(BingoRewardConfirmPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(Ref<BingoCardTypeData> cardTypeData);

  /// The rows of a phase and category, with what is left of each on the shown card.
  static Array<BingoRewardCellModel> CellModels(const BingoModel& model, int phaseIndex, BingoRewardCategory category);

 private:
  void RenderView(const Ref<BingoModel>& model);
  void Refill();

  Ref<Text> _cardNumber;
  Ref<BingoRewardPhaseSelector> _phaseSelector;
  Ref<Toggle> _categoryToggleBase;
  Ref<BingoRewardList> _rewardList;
  Ref<Tab> _cardTypeTab;

  Ref<BingoCardTypeData> _data;
  Ref<BingoModel> _shown;
  int _phaseIndex = 0;
  BingoRewardCategory _category = BingoRewardCategory::Bingo;
};

/// What one draw paid, by category.
class BingoAcquiredRewardsPopup : public ZVNPopupContentBase {
  COMPONENT(BingoAcquiredRewardsPopup, ZVNPopupContentBase);

 public:
  /// Lays the rewards out and reads their icons, so that the popup shows at once when the lottery ends.
  Task<> PrepareAsync(Map<int, int> rewards);

 private:
  /// By category.
  Array<Ref<Transform>> _rewardsContainers;
  Ref<RewardWithName> _rewardViewBase;
};

/// A row of the rewards as the reward it pays.
Ref<Reward> ToReward(const BingoRewardMaster& row);
/// What completing a card of this phase pays.
Ref<BingoRewardMaster> CompleteRewardOf(const BingoCardMaster& card);
/// The reward phases of a card type, first first.
Array<Ref<BingoCardMaster>> BingoPhasesOf(BingoCardType type);

}  // namespace Game
