#pragma once

#include "game/events/event_scene_base.h"
#include "game/events/rewards/event_reward_info.h"
#include "game/ui/navigation/prerendered_carousel.h"
#include "shared/enums/event_enums.h"

namespace Game {

class RewardIcon;

/// One point reward: what it needs, what it gives, and whether the player has reached it.
class EventPointRewardsView : public Component {
  COMPONENT(EventPointRewardsView, Component);

 public:
  void SetData(Ref<EventPointRewardMaster> reward, EventType eventType);
  void SetReceivedActive(bool isReceived) { _received->SetActive(isReceived); }
  int RequiredPoint() const;

 private:
  Ref<Text> _label;
  Ref<Text> _requiredPoints;
  Ref<RewardIcon> _rewardIcon;
  Ref<Text> _rewardName;
  Ref<GameObject> _received;
  Ref<EventPointRewardMaster> _rewardMaster;
};

/// One band of ranks, or one line of a boss's health, with its rewards.
class EventRankingRewardsView : public Component {
  COMPONENT(EventRankingRewardsView, Component);

 public:
  /// The rows of one band.
  void SetData(const Array<Ref<EventRankingRewardMaster>>& rows);
  void SetTopRankTitle(int place);
  void SetTitle(const std::string& text);
  void SetRewards(const Array<std::pair<Ref<Reward>, bool>>& rewards);

 private:
  Array<Ref<GameObject>> _topRankTitles;
  Ref<GameObject> _rankTitle;
  Ref<Text> _rank;
  Ref<Transform> _rewardIconContainer;
  Ref<RewardIcon> _rewardIcon;
  Ref<RewardIcon> _rewardIconHonor;
  Ref<GameObject> _receivedIcon;
};

/// One page: a tally's point or ranking rewards, a boss's, or a rave club's.
class EventRewardsInfoCarouselCellView : public PrerenderedCarouselCellView<Ref<EventRewardsInfo>> {
  COMPONENT(EventRewardsInfoCarouselCellView, PrerenderedCarouselCellView);

 private:
  void Render() override;
  void SetPointRewards();
  void SetRavePointRewards();
  void SetCommonRankingRewards();
  void SetRaveSplitRankingRewards();
  void SetRaveShiftRankingRewards();
  void SetRaveChallengerRankingRewards();
  void SetPointRows(const Array<Ref<EventPointRewardMaster>>& rows);
  void RenderRankingRewards(const std::string& title, const Array<Ref<EventRankingRewardMaster>>& rows);
  void SetRankingRewards(const Array<Ref<EventRankingRewardMaster>>& rows, const Ref<Transform>& container);
  void SetHpBonusRewards(const RaidBossMaster& boss, const Ref<Transform>& container,
                         const std::function<bool(const RaidBossHpBonusMaster&)>& isReceived);
  void SetRaidBossRewards();
  void SetSpecialRaidBossRewards();
  void ClearContainer(const Ref<Transform>& container);

  Ref<LoopText> _rewardsTitle;
  Ref<Text> _currentRank;
  Ref<Text> _currentRankTitle;
  Ref<Text> _currentRankUnit;
  /// By the panel of each kind of page: point rows, ranking rows, a boss's, and special bosses'.
  Array<Ref<GameObject>> _rewardsParents;
  Array<Ref<Transform>> _rewardsContainers;
  Ref<ScrollRect> _pointScroll;
  Ref<Tab> _raidTab;
  Ref<EventPointRewardsView> _pointRewardViewBase;
  Ref<EventRankingRewardsView> _rankingRewardViewBase;
  Subscription _raidTabSelection;
};

class EventRewardsInfoCarouselCell : public PrerenderedCarouselCell<EventRewardsInfoCarouselCellView> {
  COMPONENT(EventRewardsInfoCarouselCell, PrerenderedCarouselCell);
};

class EventRewardsInfoCarousel : public PrerenderredCarousel<EventRewardsInfoCarouselCellView, Ref<EventRewardsInfo>> {
  COMPONENT(EventRewardsInfoCarousel, PrerenderredCarousel);
};

/// What an event gives for points and for ranks, and what the player has reached.
class EventRewardsPresenter : public EventSceneBase {
  COMPONENT(EventRewardsPresenter, EventSceneBase);

 public:
  /// Added to a club's id, the page of its audience rewards.
  static constexpr int ClubIdOffset = -1;

  Task<> InitializeAsync(Ref<EventMaster> event, Map<std::pair<int, int>, Ref<EventRank>> ranks);
  Task<> InitializeForRaveAsync(Ref<EventMaster> event);
  Task<> InitializeAsSpecialRaidBoss(Ref<RaidBossInfo> boss);

 private:
  void MoveToCurrentShiftCell();

  Ref<EventRewardsInfoCarousel> _rewardsInfoCarousel;
  /// The rave's, as the carousel shows them.
  Array<Ref<EventRewardsInfo>> _pages;
};

}  // namespace Game
