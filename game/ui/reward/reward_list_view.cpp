/*
 * Fills the cells of a reward grid: a cell gives its reward to a `RewardIcon` and reports that
 * icon's taps as its own selection, and the named cell adds a text to this.
 */
#include "game/ui/reward/reward_list_view.h"

#include "engine/core/format.h"
#include "game/ui/reward/reward_icon.h"

namespace Game {

REGISTER(RewardListCell, _rewardIcon);
REGISTER(RewardListCellWithName, _itemName, _showsEveryCount);
REGISTER(RewardListView);

std::string NameAndEveryNum(const Reward& reward) {
  // Only a single stock needs its count added here: a stock named Medal with a count of 1 reads
  // "Medalx1". Anything else is left to `NameAndNum`.
  const bool isCounted = reward.Num == 1 && reward.Category == RewardCategory::Stock;
  return isCounted ? Format("{0}x{1}", reward.Name(), reward.Num) : reward.NameAndNum();
}

void RewardListCell::UpdateData(const Ref<Reward>& reward) { _rewardIcon->SetIconAsync(reward).Forget(); }

Observable<> RewardListCell::OnSelected() const { return _rewardIcon->OnClick(); }

void RewardListCellWithName::UpdateData(const Ref<Reward>& reward) {
  Base::UpdateData(reward);
  _itemName->SetText(_showsEveryCount ? NameAndEveryNum(*reward) : reward->NameAndNum());
}

}  // namespace Game
