#pragma once

#include <functional>

#include "game/missions/mission_top/mission_top_model.h"
#include "game/ui/list/selectable_list.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class CharacterModule;
class UsingNumberGauge;

/// What the rows of the achievement list share.
struct AchievementListContext : RefCounted {
  /// Reloads the category.
  std::function<Task<>()> OnCompleted;
  std::function<void(MissionCategory, int)> OnAddCategoryBadge;
  Weak<CharacterModule> CharacterModule;
};

/// What an achievement row and a row of the completion popup both show.
class AchievementRowView : public Component {
  COMPONENT(AchievementRowView, Component);

 public:
  void Show(const AchievementRow& row);

 private:
  Ref<GameObject> _normalBackground;
  Ref<GameObject> _eventBackground;
  Ref<RewardIcon> _rewardIcon;
  Array<Ref<Text>> _descriptions;
  Ref<UsingNumberGauge> _gauge;
};

/// An achievement: its detail while it is being worked on, its receive button once its goal is reached.
class AchievementListCell : public SelectableListItemViewBase<AchievementRow, Ref<AchievementListContext>> {
  COMPONENT(AchievementListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const AchievementRow& row) override;

 private:
  void Awake() override;
  Task<> ReceiveAsync(AchievementRow row);

  Ref<AchievementRowView> _rowView;
  Ref<Button> _receiveButton;
  AchievementRow _row;
};

class AchievementListView
    : public SelectableVerticalGridListManager<AchievementListCell, AchievementRow, Ref<AchievementListContext>> {
  COMPONENT(AchievementListView, SelectableVerticalGridListManager);

 public:
  void SetData(Array<AchievementRow> rows, std::function<Task<>()> onCompleted,
               std::function<void(MissionCategory, int)> onAddCategoryBadge, Weak<CharacterModule> characterModule);
};

/// An achievement just claimed.
class AchievementGetListCell : public SelectableListItemViewBase<AchievementRow> {
  COMPONENT(AchievementGetListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const AchievementRow& row) override;

 private:
  Ref<AchievementRowView> _rowView;
};

class AchievementGetListView : public SelectableVerticalGridListManager<AchievementGetListCell, AchievementRow> {
  COMPONENT(AchievementGetListView, SelectableVerticalGridListManager);

 public:
  void SetData(Array<AchievementRow> rows) { SetList(std::move(rows)); }
};

/// Lists the achievements just claimed, each at its goal.
class AchievementCompletePopup : public ZVNPopupContentBase {
  COMPONENT(AchievementCompletePopup, ZVNPopupContentBase);

 public:
  /// Ends once it is open; it stays until the player closes it.
  Task<> ShowAsync(Array<int> completedAchievements);

 private:
  Ref<AchievementGetListView> _view;
};

}  // namespace Game
