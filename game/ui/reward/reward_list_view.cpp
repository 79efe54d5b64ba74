#include "game/ui/reward/reward_list_view.h"

#include "game/ui/reward/reward_icon.h"

namespace Game {

REGISTER(RewardListCell, _rewardIcon);
REGISTER(RewardListCellWithName, _itemName);
REGISTER(RewardListView);

void RewardListCell::UpdateData(const Ref<Reward>& reward) { _rewardIcon->SetIconAsync(reward).Forget(); }

Observable<> RewardListCell::OnSelected() const { return _rewardIcon->OnClick(); }

void RewardListCellWithName::UpdateData(const Ref<Reward>& reward) {
  Base::UpdateData(reward);
  _itemName->SetText(reward->NameAndNum());
}

}  // namespace Game
