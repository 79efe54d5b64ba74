#pragma once

#include "game/club/customise/club_customize_views.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class ClubBackgroundModule;

/// The spots on which the player holds an item that can still be raised, and the grid of those items for the spot
/// chosen.
class ClubUpgradeItemListView
    : public SelectableVerticalGridListManager<ClubCustomizeItemListCell, Ref<ClubItem>, Ref<ClubCustomizeModel>> {
  COMPONENT(ClubUpgradeItemListView, SelectableVerticalGridListManager);

 public:
  /// One button for each spot that can be raised on.
  void Initialize(Ref<ClubCustomizeModel> context);
  /// Lights the selected spot's button and lists its items.
  void UpdateView();
  /// Whether the player holds an item of exactly this spot that has a next level.
  static bool CanUpgrade(const Ref<ClubItemSpotMaster>& spot);

 private:
  Ref<ClubCustomizeSpotCell> _spotCellBase;
  Array<std::pair<Ref<ClubItemSpotMaster>, Ref<ClubCustomizeSpotCell>>> _spotCells;
};

/// Raises the player's club items: a spot, then an item, whose detail offers the next level. The items are those that
/// could be raised when the scene opened; one that reaches its top level stays, without the offer.
class ClubUpgradeItemPresenter : public StandardSceneBase {
  COMPONENT(ClubUpgradeItemPresenter, StandardSceneBase);

 public:
  Task<> InitializeAsync() override;
  Task<> CloseAsync() override;

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::None; }
  Task<> ShowDetailAsync(Ref<ClubItem> item);
  Task<> PlayEffectSelectedSpotAsync();

  Ref<ClubUpgradeItemListView> _itemList;
  Ref<GameObject> _clubCamera;

  Ref<ClubBackgroundModule> _stage;
  Ref<ClubCustomizeModel> _model;
};

}  // namespace Game
