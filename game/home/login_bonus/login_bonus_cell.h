#pragma once

#include "engine/scene/component.h"
#include "game/masters/profile/login_bonus_master.h"
#include "game/prelude.h"
#include "shared/objects/login_bonus.h"

namespace Game {

/// The reward of a day, counting on past the last day from the first again.
Ref<Reward> RewardOfDay(const Array<Ref<LoginBonusItemMaster>>& items, int day);

/// One day of a login bonus.
class LoginBonusIcon : public Component {
  COMPONENT(LoginBonusIcon, Component);

 public:
  void UpdateIcon(const Ref<Reward>& reward, bool isLock, bool isStamp);
  void PlayStamp();
  /// Shows the stamp as it lands.
  void Skip();

 private:
  Ref<RewardIcon> _rewardIcon;
  Ref<GameObject> _lockIcon;
  Ref<Animation> _stampIcon;
};

/// Today and the three days after it.
class LoginBonusCell : public Component {
  COMPONENT(LoginBonusCell, Component);

 public:
  void Initialize(const Array<Ref<LoginBonusItemMaster>>& items, const Ref<LoginBonus>& progress);
  /// Whether this very login has earned today's stamp. Without that the next two do nothing.
  bool NeedAnimate() const { return _needAnimate; }
  void PlayStamp();
  void Skip();

 private:
  Array<Ref<LoginBonusIcon>> _dayIcons;
  bool _needAnimate = false;
};

/// A reward in the list of today's.
class LoginBonusRewardGetIcon : public Component {
  COMPONENT(LoginBonusRewardGetIcon, Component);

 public:
  void SetData(const Ref<Reward>& reward);
  void PlayAnimation();

 private:
  Ref<RewardIcon> _rewardIcon;
  Ref<Animation> _animation;
};

}  // namespace Game
