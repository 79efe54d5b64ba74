#pragma once

#include "game/prelude.h"
#include "shared/services/event_raid_service.h"

namespace Game {

class GaugeMilestone;
class RewardIcon;

/// `<RaidSpecialBossView>`: the special boss's banner with its number, its HP on a gauge marked at its bonuses and in
/// whole percents, and what felling it pays, pictured and named.
class RaidSpecialBossView : public Component {
  COMPONENT(RaidSpecialBossView, Component);

 public:
  void Initialize(const Ref<RaidBossInfo>& boss);

  /// The first reward of the boss's fall, the bonus at HP 0; none without one.
  static Ref<Reward> DefeatRewardOf(int bossId);

 private:
  Ref<GaugeMilestone> _bossHPGauge;
  Ref<RawImage> _bossBannerImage;
  Ref<Text> _hpPercentBeforePoint;
  Ref<Text> _bossNumberText;
  Ref<RewardIcon> _rewardIcon;
  Ref<RewardIcon> _rewardHonorIcon;
  Ref<Text> _rewardNameText;
};

}  // namespace Game
