/*
 * Draws the days of a login bonus and the icons of the rewards just earned. A cell lays out
 * consecutive days from the current one and leaves a newly earned stamp hidden until PlayStamp or
 * Skip reveals it.
 */
#include "game/home/login_bonus/login_bonus_cell.h"

#include "game/masters/common/reward_master.h"
#include "game/ui/reward/reward_icon.h"

namespace Game {

REGISTER(LoginBonusIcon, _rewardIcon, _lockIcon, _stampIcon);
REGISTER(LoginBonusCell, _dayIcons);
REGISTER(LoginBonusRewardGetIcon, _rewardIcon, _animation);

// Expects items sorted by sequence without gaps, and at least one. With sequences 1 to 7, day 9
// gives 1 + (8 % 7) = 2. Adding the length before the second remainder keeps days below the first
// in range: day 0 gives 7. Only the day's first reward is returned.
Ref<Reward> RewardOfDay(const Array<Ref<LoginBonusItemMaster>>& items, int day) {
  const int first = items.First()->Sequence;
  const int length = items.Last()->Sequence - first + 1;
  const int sequence = first + ((day - first) % length + length) % length;
  return items.First([&](const auto& item) { return item->Sequence == sequence; })->Rewards().First()->ToReward();
}

void LoginBonusIcon::UpdateIcon(const Ref<Reward>& reward, bool isLock, bool isStamp) {
  _rewardIcon->SetActive(true);
  _rewardIcon->SetIconAsync(reward).Forget();
  _lockIcon->SetActive(isLock);
  _stampIcon->SetActive(isStamp);
}

void LoginBonusIcon::PlayStamp() {
  _stampIcon->SetActive(true);
  _stampIcon->Restart();
}

void LoginBonusIcon::Skip() {
  _stampIcon->SetActive(true);
  _stampIcon->JumpToEnd();
}

void LoginBonusCell::Initialize(const Array<Ref<LoginBonusItemMaster>>& items, const Ref<LoginBonus>& progress) {
  _needAnimate = progress->IsGetNow();
  const bool isLock = progress->IsLock();
  // A locked bonus shows the day that would come next: with BeforeSequence 3 the icons start at
  // day 4, locked and unstamped.
  const int today = isLock ? progress->BeforeSequence + 1 : progress->TodaySequence;
  for (int ahead = 0; ahead < _dayIcons.Count(); ++ahead) {
    _dayIcons[ahead]->UpdateIcon(RewardOfDay(items, today + ahead), isLock, ahead == 0 && !isLock && !_needAnimate);
  }
}

void LoginBonusCell::PlayStamp() {
  if (_needAnimate) _dayIcons.First()->PlayStamp();
}

void LoginBonusCell::Skip() {
  if (_needAnimate) _dayIcons.First()->Skip();
}

void LoginBonusRewardGetIcon::SetData(const Ref<Reward>& reward) { _rewardIcon->SetIconAsync(reward).Forget(); }

void LoginBonusRewardGetIcon::PlayAnimation() { _animation->Restart(); }

}  // namespace Game
