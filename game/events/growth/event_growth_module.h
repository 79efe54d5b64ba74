#pragma once

#include "game/events/event_panels.h"
#include "game/events/event_scene_base.h"
#include "game/events/growth/event_growth_deck.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// A member of the run on the entry button, or an empty slot.
class EventGrowthMemberIcon : public Component {
  COMPONENT(EventGrowthMemberIcon, Component);

 public:
  Task<> SetDataAsync(Ref<Card> card);

 private:
  Ref<CardIcon> _cardIcon;
  Ref<GameObject> _emptyIcon;
};

/// The way to the board: a new run through the deck edit, or the run under way.
class EventGrowthMapButton : public Component {
  COMPONENT(EventGrowthMapButton, Component);

 public:
  void Initialize(Ref<EventGrowthData> data, Ref<EventMaster> master);
  const Ref<Button>& MapButton() const { return _mapButton; }
  /// A run not begun yet begins with the choice of its members; one under way asks whether to go on with it.
  static Task<> EnterAsync(Ref<EventGrowthData> data, Ref<EventMaster> master);

 private:
  static Task<> StartNewGrowth(Ref<EventGrowthData> data, Ref<EventMaster> master);

  Array<Ref<EventGrowthMemberIcon>> _memberIcons;
  Ref<GameObject> _memberIconsParent;
  Ref<Button> _mapButton;
  /// The button's picture: [0] usual, [1] on the last day of entry.
  Ref<Image> _mapButtonImage;
  Array<Ref<Sprite>> _mapButtonSprites;
  Ref<GameObject> _finalDayMark;
  Ref<EventGrowthData> _data;
  Ref<EventMaster> _master;
};

/// The growth event's panel on the event top.
class EventGrowthModule : public EventModuleBase {
  COMPONENT(EventGrowthModule, EventModuleBase);

 public:
  using EventModuleBase::InitializeAsync;
  Task<> InitializeAsync(Ref<EventGrowthData> data, Ref<EventMaster> master);
  Task<> ShowAsync() override;

 private:
  Ref<Button> _parameterOverwriteButton;
  Ref<EventGrowthMapButton> _mapButton;
  Ref<GameObject> _aggregateImage;
  Ref<GameObject> _resultAnnouncementImage;
  Ref<EventMaster> _master;
  Ref<EventGrowthData> _data;
};

/// Offers to go on with the run under way, or to drop it for a new one.
class EventGrowthContinuePopup : public ZVNPopupContentBase {
  COMPONENT(EventGrowthContinuePopup, ZVNPopupContentBase);

 public:
  enum class ReturnCode { Cancel = 0, Continue = 1, Reset = 2 };

  Task<ReturnCode> ShowAsync(Ref<EventMaster> master);

 private:
  Array<Ref<EventGrowthMemberDeckEditCell>> _cells;
  Ref<Button> _resetButton;
};

/// The growth event's information panel, which also names the trainer titles that the player's achievements earned.
class EventGrowthInfoView : public EventInfoView {
  COMPONENT(EventGrowthInfoView, EventInfoView);

 public:
  void SetAchievement(const Array<int>& achievementIds);
  /// What each achievement's title holds between 【 and 】, in the order of the ids, run together.
  static std::string AchievementTitles(const Array<int>& achievementIds);

 private:
  Ref<Text> _achievementName;
  /// What frames the titles; none are framed empty.
  OptionalRef<GameObject> _achievementFrame;
};

}  // namespace Game
