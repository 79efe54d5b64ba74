#pragma once

#include <map>
#include <optional>

#include "game/missions/mission_top/mission_top_model.h"
#include "game/scaffold/character/character_module.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class AchievementListView;
class BeginnersButton;
class MissionCategoryListView;
class MissionCellListView;
class NumberBadge;
class Tab;

/// The content of the mission screen for one category: the achievements, or a tab for each group with its missions,
/// the count of goals reached, the time left and the receive-all.
class MissionTopView : public Component {
  COMPONENT(MissionTopView, Component);

 public:
  void Initialize(Weak<CharacterModule> characterModule) { _characterModule = std::move(characterModule); }
  /// Ends when the category's content is set.
  Task<> SetMissionDetailAsync(MissionCategory currentCategory);

 private:
  void Awake() override;
  void LoadAchievements(const Map<int, Ref<Shared::AchievementStatus>>& statuses);
  void LoadMissions(MissionCategory category, const Ref<Shared::MissionDetailStatusResponse>& answer);
  void ClearMissions();
  void SelectGroup(int index);
  /// Reads the pictures of the rewards of the tab's missions as it opens, so that a flick through it finds them read,
  /// and holds them while the tab shows.
  void PreloadRewardIcons(const Array<MissionCellModel>& cells);
  Task<> ReceiveAllAchievementsAsync(Array<int> rewardedIds);
  Task<> ReceiveGroupAllAsync(MissionGroupContent content);
  /// A claim that failed may have been paid all the same: the list is reloaded to show what the server holds.
  Task<> ReadClaimBackAsync();
  void AddCategoryBadge(MissionCategory category, int count);
  void SetReceiveAll(std::function<Task<>()> receive, bool interactable);

  Ref<MissionCategoryListView> _categoryListView;
  Ref<Tab> _cellListViewTab;
  Ref<Text> _missionTabTitle;
  Ref<MissionCellListView> _missionCellListView;
  Ref<AchievementListView> _achievementCellListView;
  Ref<Button> _allReceiveButton;
  Ref<Text> _completeText;
  Ref<Text> _limitText;

  Weak<CharacterModule> _characterModule;
  MissionCategory _currentCategory{};
  Ref<Shared::MissionDetailStatusResponse> _answer;
  Array<Ref<MissionGroupMaster>> _groupIds;
  Map<int, Ref<Shared::MissionGroupState>> fromResponseGroups;
  std::function<void(Array<MissionCellModel>, int)> _showTab;
  /// The pictures of the open tab's rewards, by category and id.
  std::map<std::pair<int, int>, Task<Ref<Texture>>> _rewardIcons;
  int _toggleSelect = 0;
  Subscription _toggleDisposable;
  /// What the receive-all button claims: the answer's achievements, or the selected group.
  std::function<Task<>()> _receiveAllAction;
  /// Each load replaces the one before; an answer that comes after a newer load began is dropped.
  int _loads = 0;
};

/// The mission screen: the category banners, the missions or achievements of the chosen one, the beginners' missions
/// and the character missions.
class MissionTopPresenter : public StandardSceneBase {
  COMPONENT(MissionTopPresenter, StandardSceneBase);
  MARKS(CharacterModule::HideMessageWindow{});

 public:
  Task<> InitializeAsync() override;
  /// The category to open on, unless the player tapped another when last here; without one, Daily.
  Task<> InitializeAsync(std::optional<MissionCategory> initCategory);
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;

 private:
  std::string BackgroundTexturePath() const override { return "ondemand/background/bg_mission.jpg"; }
  void ShowCategory(MissionCategory category);

  /// Where the screen opens next time: the banner tapped last.
  static inline std::optional<MissionCategory> _onSceneBackCategory;

  Ref<MissionTopView> _missionTopView;
  Ref<GameObject> _missionView;
  Ref<GameObject> _achievementView;
  Ref<MissionCategoryListView> _categoryListView;
  Ref<BeginnersButton> _beginnersButton;
  Ref<Button> _characterMissionButton;
  Ref<NumberBadge> _characterMissionBadge;
  Ref<Button> _upArrow;
  Ref<Button> _downArrow;
  Module<CharacterModule> _characterModule;

  Array<MissionCategory> _categories;
  std::optional<MissionCategory> _initCategory;
  bool _fromScoreResult = false;
};

}  // namespace Game
