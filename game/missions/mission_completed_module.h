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
  /// Each notice a stagger after the one before, as many at once as the place holds.
  Task<> ShowAsync(std::string groupName, Array<Ref<IMissionDetail>> details);
  /// Where its heading and a first notice stand once they are in, on the screen.
  Rect Footprint() const;
  /// How many notices stand under the heading in a band of that height on the screen: at least one.
  int NoticesFitting(float bandHeight) const;
  /// At most that many at once; 0 for no limit.
  void SetTurnSize(int count) { _turnSize = count; }

 private:
  Ref<GameObject> _heading;
  Ref<Text> _groupName;
  int _turnSize = 0;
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
  void Awake() override;
  /// A screen that comes while they show has its say in where they stand.
  void LateUpdate() override;

  static Task<> AnnounceAsync();
  /// In the first band that the screen names which is wide enough; else at the top's middle where that lies over no
  /// words, or below the headers.
  void PlaceView();

  Ref<MissionCompletedView> _view;
  Vector2 _templatePlace;
  const ModuleBase* _placedFor = nullptr;
  double _lookAgainUntil = 0;
};

/// Among the global objects, hands the module what each answer has cleared.
class MissionNoticeListener : public Component {
  COMPONENT(MissionNoticeListener, Component);

  void Awake() override;
};

}  // namespace Game
