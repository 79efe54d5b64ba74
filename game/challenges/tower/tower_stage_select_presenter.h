#pragma once

#include "game/challenges/all_star/tower_stage_list_data.h"
#include "game/scaffold/standard_scene_base.h"
#include "game/ui/list/selectable_list.h"

namespace Game {

class RewardIcon;
class TowerBonusView;

/// A floor: its first reward, its target, the player's high score and, while it is locked, a lock over it all.
class TowerStageListCell : public SelectableListItemViewBase<Ref<TowerStageListData>> {
  COMPONENT(TowerStageListCell, SelectableListItemViewBase);

 public:
  void UpdateData(const Ref<TowerStageListData>& data) override;

 private:
  Ref<RewardIcon> _rewardIcon;
  Ref<GameObject> _getStamp;
  Ref<Text> _name;
  Ref<Text> _targetScore;
  Ref<Text> _highScore;
  Ref<GameObject> _lockPanel;
  Ref<RawImage> _jacketImage;
  Ref<Component> _jacketContainer;
};

class TowerStageListView : public SelectableVerticalGridListManager<TowerStageListCell, Ref<TowerStageListData>> {
  COMPONENT(TowerStageListView, SelectableVerticalGridListManager);

 public:
  /// Centres the floor at `index`.
  void ScrollTo(int index, float duration);
};

/// The floors of one tower, highest at the top, scrolled to the one that is open.
class TowerStageSelectPresenter : public StandardSceneBase {
  COMPONENT(TowerStageSelectPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  Task<> InitializeAsync(Ref<TowerMaster> tower);

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::Live; }

  Ref<RawImage> _banner;
  Ref<TowerBonusView> _bonusView;
  Ref<TowerStageListView> _listView;
};

}  // namespace Game
