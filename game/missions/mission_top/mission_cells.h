#pragma once

#include <functional>

#include "game/missions/mission_top/mission_cell_model.h"
#include "game/ui/list/selectable_list.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

class CharacterModule;
class Gauge;
class NumberBadge;

/// What the rows of one mission list share: the selected group's progress and what a claim calls back.
struct MissionCellContext : RefCounted {
  Map<int, Ref<Shared::MissionGroupState>> MissionGroupStateDataList;
  int ChallengeMusicId = 0;
  std::function<void(MissionCategory, int)> OnAddCategoryBadge;
  /// Reloads the category.
  std::function<Task<>()> OnCompleted;
  Weak<CharacterModule> CharacterModule;
};

/// One mission, or a panel's completion reward: its progress, the way to go and do it, and its receive button.
class MissionCell : public SelectableListItemViewBase<MissionCellModel, Ref<MissionCellContext>> {
  COMPONENT(MissionCell, SelectableListItemViewBase);

 public:
  void UpdateData(const MissionCellModel& data) override;
  /// The picture of the reward that it shows for the mission, to read ahead of the list; none without a reward.
  Task<Ref<Texture>> PreloadAsync(MissionCellModel data) const;

 private:
  void Awake() override;
  Task<> GoAsync();
  Task<> RequestReceiveAsync();

  Ref<Text> _title;
  Ref<RewardIcon> _rewardIcon;
  Ref<Text> _buttonText;
  Ref<Gauge> _gauge;
  Ref<Text> _gaugeValueText;
  Ref<Text> _notArrivalText;
  Ref<GameObject> _getCover;
  Ref<Button> _receiveButton;

  MissionCellModel _data;
};

class MissionCellListView
    : public SelectableVerticalGridListManager<MissionCell, MissionCellModel, Ref<MissionCellContext>> {
  COMPONENT(MissionCellListView, SelectableVerticalGridListManager);
};

/// A banner of the category list and its count of rewards that wait.
struct MissionCategoryRow {
  MissionCategory Category{};
  int BadgeCount = 0;
};

/// The banners' shared state: which one is selected.
struct MissionCategoryListContext : RefCounted {
  std::optional<MissionCategory> Selected;
};

class MissionCategoryListCell : public SelectableListItemViewBase<MissionCategoryRow, Ref<MissionCategoryListContext>> {
  COMPONENT(MissionCategoryListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const MissionCategoryRow& row) override;
  void UpdateCategory(MissionCategory selected);
  void AddBadge(MissionCategory category, int count);
  void SetBadge(MissionCategory category, int count);
  void SetBadges(const Map<MissionCategory, int>& badges);
  /// The category's banner; Chart's is that of the season in its term, if any.
  static std::string GetBannerImagePath(MissionCategory category);
  static Task<Ref<Texture>> GetBannerImageAsync(MissionCategory category);

 private:
  void ShowBadge();

  Ref<RawImage> _banner;
  Ref<GameObject> _selectedFrame;
  Ref<NumberBadge> _numberBadge;

  MissionCategory _currentCategory{};
  int _badgeCount = 0;
};

/// The category banners. A badge changed here is kept in the rows too, so a banner that scrolls back shows it.
class MissionCategoryListView : public SelectableVerticalGridListManager<MissionCategoryListCell, MissionCategoryRow,
                                                                         Ref<MissionCategoryListContext>> {
  COMPONENT(MissionCategoryListView, SelectableVerticalGridListManager);

 public:
  static inline const ScrollSnapOptions DefaultScrollSnapOptions{.Mode = ScrollSnapMode::Center, .SnapDuration = 0.1f};

  void OnChangeCategory(MissionCategory category);
  void OnAddBadgeCount(MissionCategory category, int count);
  void OnSetBadgeCount(MissionCategory category, int count);
  void OnSetBadges(const Map<MissionCategory, int>& badges);
  /// The normalized scroll position at every move, 1 at the top.
  Observable<Vector2> OnScrollEvent() const { return _onScroll; }
  void ScrollTopOrBottom(bool isLast);

 private:
  void OnScroll(Vector2 value) override;
  void Rewrite(const std::function<int(const MissionCategoryRow&)>& count);

  Subject<Vector2> _onScroll;
};

}  // namespace Game
