#pragma once

#include "game/ui/list/selectable_list.h"
#include "shared/objects/reward.h"

namespace Game {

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
};

/// `<RewardList>`: a scrolling grid of rewards.
class RewardListView : public SelectableVerticalGridListManager<RewardListCell, Ref<Reward>> {
  COMPONENT(RewardListView, SelectableVerticalGridListManager);
};

}  // namespace Game
