#pragma once

#include "game/events/rave/playback/rave_playback.h"
#include "game/live_result/frame/live_result_animation_panel_base.h"
#include "shared/objects/event_data.h"

namespace Game {

class EventNextEpisodeView;
class EventNextRewardView;
class LiveResultEventPointDetailView;
class LiveResultRewardVoltageBoostView;
class RaveDeckView;

/// How one vote of a song went for the player.
ENUM(BattleResult, int, Lose, Draw, Win);

/// The audience that a rave brought, line by line into its total.
class RaveAllResultPointView : public LiveResultAnimationPanelBase {
  COMPONENT(RaveAllResultPointView, LiveResultAnimationPanelBase);

 public:
  /// Over `duration` seconds a line; none at all turns the count off.
  Task<> AnimateAsync(Ref<RaveData> data, float duration);
  Task<> ShowAndAnimateAsync(Ref<LiveResultEventPointDetailView> line, int points, float duration);
  Task<> AnimateTotalPointAsync(int points, float duration);

  /// The audience gained, split into its four lines; they always add up to it.
  static Array<Ref<EventPointDetail>> PointLines(int addCount);

 private:
  Ref<LiveResultEventPointDetailView> _totalPointView;
  Array<Ref<LiveResultEventPointDetailView>> _detailViews;
  int _currentTotalPoint = 0;
};

/// One song's three votes as bangles in the club's design: music, members and performance.
class RaveAllResultBangleView : public Component {
  COMPONENT(RaveAllResultBangleView, Component);

 public:
  static constexpr const char* bangleFolderPass = "ondemand/event/rave_bangle_icon/";
  static constexpr const char* normalBanglePass = "rave_bangle_normal_{0}.png";
  static constexpr const char* winBanglePass = "rave_bangle_win_{0}.png";
  static constexpr const char* loseBanglePass = "rave_bangle_lose_{0}.png";
  static const Map<BattleResult, std::string> banglePasses;

  void Initialize(const RaveScore& score, int clubId);
  /// The same, ending when the bangles are there.
  Task<> InitializeAsync(RaveScore score, int clubId);

  /// The three votes in their order.
  static Array<BattleResult> Results(const RaveScore& score);
  static std::string PathOf(BattleResult result, int clubId);

 private:
  Array<Ref<RawImage>> _bungleImages;
  /// Laid over a lost vote's bangle, to dim it.
  Array<Ref<RawImage>> _darkBungleImages;
};

/// The four songs of a rave under its total: each unit deck with its song, the bangles of its votes and the way to
/// its whole result, then the rave's drops.
class RaveEachSongView : public LiveResultAnimationPanelBase {
  COMPONENT(RaveEachSongView, LiveResultAnimationPanelBase);

 public:
  Task<> InitializeAsync(Ref<RaveData> data);

 private:
  Array<Ref<RaveDeckView>> _deckViews;
  Array<Ref<RaveAllResultBangleView>> _bangleViews;
  Array<Ref<Button>> _MusicResultButtons;
  Array<Ref<RewardIcon>> _rewardIcon;
  Array<Ref<Text>> _rewardCountTMP;
};

/// The whole rave: won or lost, the audience gained and from what, the rewards it reached, and the four songs with
/// their votes and the drops; then back to the event.
class RaveAllResultScorePresenter : public RaveMainPresenterBase {
  COMPONENT(RaveAllResultScorePresenter, RaveMainPresenterBase);

 public:
  static constexpr const char* RaveInfoName = "EventRave_RaveResult_Tips";
  Task<> FinishOpenAsync() override;

 protected:
  Task<> InitializeInternalAsync() override;

 private:
  Task<> ShowRewardsAsync(Ref<EventMaster> event);
  Task<> LeaveAsync();

  Ref<RaveEachSongView> _eachSongView;
  Ref<Text> _eventCategory;
  Ref<Text> _eventName;
  Ref<Text> _clubName;
  Ref<LiveResultRewardVoltageBoostView> _voltageBoostView;
  Ref<RaveAllResultPointView> _pointView;
  Ref<EventNextRewardView> _nextRewardView;
  Ref<EventNextEpisodeView> _nextEpisodeView;
  Ref<Button> _backButton;
  /// The won rave's, then the lost one's.
  Array<Ref<GameObject>> _winLoseSymbol;
  /// Of each panel's count; none turns the panels' animations and the reward popups off.
  float _animeDuration = 0.3f;
};

}  // namespace Game
