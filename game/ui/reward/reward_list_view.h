#pragma once

#include "game/ui/list/selectable_list.h"
#include "shared/objects/reward.h"

namespace Game {

/// The reward's name with its count whenever its icon shows one, a single stock's too, for a list whose others show
/// theirs; `NameAndNum` names counts of two or more alone.
std::string NameAndEveryNum(const Reward& reward);

/// "Reward/RewardListCell": a reward's icon in a grid.
class RewardListCell : public SelectableListItemViewBase<Ref<Reward>> {
  COMPONENT(RewardListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<Reward>& reward) override;
  Observable<> OnSelected() const override;

 private:
  Ref<RewardIcon> _rewardIcon;
};

/// "Reward/RewardListCellWithName": the same over the reward's name and count.
class RewardListCellWithName : public RewardListCell {
  COMPONENT(RewardListCellWithName, RewardListCell);

 public:
  void UpdateData(const Ref<Reward>& reward) override;

 private:
  Ref<Text> _itemName;
  /// The name carries every count that the icon shows, one too, as in a list of a live's items, which its results show
  /// each with its count; otherwise only counts of two or more.
  bool _showsEveryCount = false;
};

/// `<RewardList>`: a scrolling grid of rewards.
class RewardListView : public SelectableVerticalGridListManager<RewardListCell, Ref<Reward>> {
  COMPONENT(RewardListView, SelectableVerticalGridListManager);
};

}  // namespace Game
