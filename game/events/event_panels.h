#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "game/ui/list/selectable_list.h"

namespace Game {

class EventInfoEpisodeGroupView;
class RewardIcon;
class UnitLogo;

/// The event's information: its picture and logo, its period or state, the player's points and rank, and the buttons
/// to its tips, ranking and rewards. A panel layout may leave out the texts and buttons it has no room for.
class EventInfoView : public Component {
  COMPONENT(EventInfoView, Component);

 public:
  /// The taps of each button, or none where the panel has no such button.
  std::optional<Observable<>> OnClickInformationButton() const { return ClicksOf(_informationButton); }
  std::optional<Observable<>> OnClickExplainButton() const { return ClicksOf(_explainButton); }
  std::optional<Observable<>> OnClickRankingButton() const { return ClicksOf(_rankingButton); }
  std::optional<Observable<>> OnClickRewardsButton() const { return ClicksOf(_rewardsButton); }

  Task<> SetDataAsync(Ref<EventMaster> event, int points, std::optional<int> rank);
  /// The rank in a daily or common ranking, under that ranking's name.
  void ShowLimitedRank(std::optional<int> rank, const std::string& pointName);

 private:
  static std::optional<Observable<>> ClicksOf(const OptionalRef<Button>& button);
  void SetRank(const OptionalRef<Text>& text, std::optional<int> rank) const;

  Ref<RawImage> _character;
  Ref<RawImage> _titleLogo;
  OptionalRef<Text> _openingPeriodText;
  OptionalRef<Text> _aggregationText;
  OptionalRef<Text> _resultText;
  OptionalRef<Button> _informationButton;
  OptionalRef<Button> _explainButton;
  OptionalRef<Button> _rankingButton;
  OptionalRef<Button> _rewardsButton;
  OptionalRef<Text> _points;
  OptionalRef<Text> _ranking;
  Ref<Text> _limitedRanking;
  Ref<Text> _limitedRankingName;
  OptionalRef<EventInfoEpisodeGroupView> _sideEpisodeView;
  Ref<Text> _sideEpisodeTitle;
};

/// What the story group's list knows of the event that it is shown in.
struct EventInfoEpisodeGroupViewContext : RefCounted {
  explicit EventInfoEpisodeGroupViewContext(int currentEventPoint) : CurrentEventPoint(currentEventPoint) {}
  int CurrentEventPoint = 0;
};

/// One event of the story group: its stories, or word that they are still to come.
class EventInfoEpisodeGroupCell
    : public SelectableListItemViewBase<Ref<EventGroupMaster>, Ref<EventInfoEpisodeGroupViewContext>> {
  COMPONENT(EventInfoEpisodeGroupCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<EventGroupMaster>& row) override;

 private:
  /// By `EventGroupDisplayType`.
  Array<Ref<GameObject>> _views;
  Ref<Text> _dawnTitle;
  Ref<UnitLogo> _rootsUnitLogo;
  Ref<GameObject> _InactiveImage;
  Subscription _click;
};

/// The other events of the shown event's story group, folded away until asked for.
class EventInfoEpisodeGroupView
    : public SelectableVerticalGridListManager<EventInfoEpisodeGroupCell, Ref<EventGroupMaster>,
                                               Ref<EventInfoEpisodeGroupViewContext>> {
  COMPONENT(EventInfoEpisodeGroupView, SelectableVerticalGridListManager);

 protected:
  void Start() override;

 private:
  Ref<Button> _episodeSelectButton;
  Ref<GameObject> _scrollView;
};

/// A reward on one line: its icon, its name and its amount.
class RewardWithName : public Component {
  COMPONENT(RewardWithName, Component);

 public:
  /// Ends once the icon is read.
  Task<> RenderAsync(Ref<Reward> reward);

 private:
  Ref<RewardIcon> _icon;
  Ref<Text> _name;
  Ref<Text> _amount;
};

/// The row of buttons that every event top has: the event's missions, achievements, exchange shop and box gacha, each
/// where the event has one. An event type's module may add its own buttons to the row.
class EventCommonButtonsView : public Component {
  COMPONENT(EventCommonButtonsView, Component);

 public:
  void Initialize(Ref<EventMaster> event, int missionRewardCount);
  /// Moves a button of a module into the row, as its last.
  void AddButton(const Ref<Button>& button);

 private:
  Ref<Button> _missionButton;
  Ref<GameObject> _missionNewBadge;
  Ref<Button> _achievementButton;
  Ref<Button> _exchangeShopButton;
  Ref<RawImage> _requiredStockIcon;
  Ref<Text> _requiredStockText;
  Ref<Button> _boxGachaButton;
};

}  // namespace Game
