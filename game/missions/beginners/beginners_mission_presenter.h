#pragma once

#include "game/masters/missions/mission_master.h"
#include "game/scaffold/character/character_module.h"
#include "game/scaffold/standard_scene_base.h"
#include "game/ui/list/selectable_list.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/services/mission_service.h"

namespace Game {

class LoopText;
class SDCharacter;
class TutorialNavigator;

/// The beginners' chain as the status answer left it at the opening.
struct BeginnersMissionCellContext : RefCounted {
  int CurrentStep = 0;
  Map<int, std::pair<Ref<MissionDetailMaster>, Ref<Shared::MissionDetailState>>> MissionGroupStateDatas;
  Ref<MissionDetailMaster> CurrentChallengeMission;
  Ref<Shared::IMissionData> MissionData;

  AchieveState StateOf(const Ref<MissionDetailMaster>& mission) const;
  int ValueOf(const Ref<MissionDetailMaster>& mission) const;

  /// Every mission's state from the answer; one that the answer lacks counts as not begun.
  static Ref<BeginnersMissionCellContext> From(const Array<Ref<MissionDetailMaster>>& missions,
                                               const Ref<Shared::MissionDetailStatusResponse>& answer);
  /// The first not begun, else the last.
  static Ref<MissionDetailMaster> ChallengeMissionOf(const Array<Ref<MissionDetailMaster>>& missions,
                                                     const BeginnersMissionCellContext& context);
  /// Where the character stands: on the last mission received, else on the first.
  int CharacterIndex(const Array<Ref<MissionDetailMaster>>& missions) const;
  /// What waits to be received, from the current step on.
  Array<Ref<MissionDetailMaster>> Pending(const Array<Ref<MissionDetailMaster>>& missions) const;
};

/// One mission of the chain: its reward, and the stamp of a reward taken or waiting. Nothing happens on a tap.
class BeginnersMissionCell : public ListItemViewBase<Ref<MissionDetailMaster>, Ref<BeginnersMissionCellContext>> {
  COMPONENT(BeginnersMissionCell, ListItemViewBase);

 public:
  void UpdateData(const Ref<MissionDetailMaster>& mission) override;
  const Ref<MissionDetailMaster>& MissionDetail() const { return _missionDetail; }
  Task<> PlayGetStampAnim();
  int GetMissionConditionValue(const Ref<MissionDetailMaster>& mission) const;
  bool IsMissionComplete(const Ref<MissionDetailMaster>& mission) const;

 private:
  Ref<GameObject> _selectFrame;
  Ref<GameObject> _hotFrame;
  Ref<GameObject> _getStamp;
  Ref<GameObject> _clearStamp;
  Ref<GameObject> _clearedStepCover;
  Ref<Animation> _getAnim;
  Ref<Canvas> _getAnimCanvas;
  Ref<RewardIcon> _rewardIcon;
  Ref<Text> _stepText;
  Ref<Text> _title;

  Ref<MissionDetailMaster> _missionDetail;
};

/// The chain in one row, with the small character on the mission last received, and the claims of what waits.
class BeginnersMissionCellListView : public HorizontalGridListManager<BeginnersMissionCell, Ref<MissionDetailMaster>,
                                                                      Ref<BeginnersMissionCellContext>> {
  COMPONENT(BeginnersMissionCellListView, HorizontalGridListManager);

 public:
  /// The missions of the beginners' groups in their term, by id.
  static Array<Ref<MissionDetailMaster>> GetMissionDetails();

  Task<> InitializeAsync(int clothId);
  /// Takes every reward that waits, one after another.
  Task<> RewardAnimationAsync();
  Ref<BeginnersMissionCell> GetCell(const Ref<MissionDetailMaster>& mission) const;
  void ScrollTo(int index, float duration);
  Task<> SetCursorAsync(int index, bool initializing, float duration);

 private:
  Task<Ref<BeginnersMissionCell>> WaitForCellAsync(Ref<MissionDetailMaster> mission);
  Vector3 CellPosition(int index) const;
  void ShowCount();

  Ref<LoopText> _missionTitle;
  Ref<LoopText> _missionHint;
  Ref<Text> _missionCount;
  Ref<SDCharacter> _sdCharacter;
  Ref<RectTransform> _sdCharacterRect;
  /// How far above a cell's foot the figure stands.
  float _standHeight = 0;

  Array<Ref<MissionDetailMaster>> _missions;
  Ref<BeginnersMissionCellContext> _missionGroupStateDatas;
  Ref<MissionDetailMaster> _currentMission;
  AutoCancellationTokenSource _animationCanceller;
  float DefaultCharacterYaxis = 0;
  int _lastIndex = 0;
  int _currentMissionIndex = 0;
};

/// The beginners' missions: each visit takes what waits, and during the tutorial leads on from there.
class BeginnersMissionPresenter : public StandardSceneBase {
  COMPONENT(BeginnersMissionPresenter, StandardSceneBase);
  // What played before plays on.
  MARKS(CharacterModule::HideMessageWindow{}, BGM{});

 public:
  Task<> InitializeAsync() override;
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;

 private:
  std::string BackgroundTexturePath() const override { return "ondemand/background/bg_mission.jpg"; }
  Task<> AdvanceTutorialAsync();
  void PointHome();
  Task<> GoHomeAsync(Ref<TutorialNavigator> navigator);

  Module<CharacterModule> _characterModule;
  Ref<BeginnersMissionCellListView> _cellView;
};

}  // namespace Game
