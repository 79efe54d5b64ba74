#pragma once

#include "game/masters/missions/mission_detail.h"
#include "game/ui/list/horizontal_sliding_view.h"
#include "pumice/scene/module_base.h"

namespace Game {

/// The notice of one cleared mission.
class MissionCompletedCell : public HorizontalSlidingCell<Ref<IMissionDetail>> {
  COMPONENT(MissionCompletedCell, HorizontalSlidingCell);

 public:
  void Initialize(const Ref<IMissionDetail>& detail) override;

 private:
  Task<> WaitStandbyAnimationAsync(CancellationToken token) override;

  Ref<RewardIcon> _icon;
  Ref<RawImage> _faceIcon;
  Ref<Text> _title;
};

/// The notices of one group, under its name.
class MissionCompletedView : public HorizontalSlidingView<MissionCompletedCell, Ref<IMissionDetail>> {
  COMPONENT(MissionCompletedView, HorizontalSlidingView);

 public:
  Task<> ShowAsync(std::string groupName, Array<Ref<IMissionDetail>> details);

 private:
  Ref<GameObject> _heading;
  Ref<Text> _groupName;
};

/// Slides in the missions that an answer has cleared, over whatever the player is doing.
class MissionCompletedModule : public ModuleBase {
  COMPONENT(MissionCompletedModule, ModuleBase);

 public:
  /// Announces those that wait for no animation. Ids that the tables lack are skipped.
  static void Play(const Array<int>& missions, const Array<int>& achievements, const Array<int>& characterMissions);
  /// Announces those that were held back for an event's animation.
  static void NotifyRefType(AchievementNotifyType type);

 private:
  static Task<> AnnounceAsync();

  Ref<MissionCompletedView> _view;
};

/// Among the global objects, hands the module what each answer has cleared.
class MissionNoticeListener : public Component {
  COMPONENT(MissionNoticeListener, Component);

  void Awake() override;
};

}  // namespace Game
