#pragma once

#include "game/club/customise/club_customize_model.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class ClubBackgroundModule;
class ClubCustomizeSpotSelector;
class ClubDeckSelector;
class ClubItemHorizontalListView;
class TutorialNavigator;

/// Places the player's club items on the spots of the deck on show: a spot, then an item, which goes there or, if it
/// is there already, comes off. Each change is saved at once and shown on the stage behind.
class ClubCustomizePresenter : public StandardSceneBase {
  COMPONENT(ClubCustomizePresenter, StandardSceneBase);

 public:
  Task<> InitializeAsync() override;
  Task<> FinishOpenAsync() override;
  Task<> CloseAsync() override;

 private:
  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::None; }
  void Render();
  Task<> PlaceAsync(Ref<ClubItem> item);
  Task<> SaveAsync(Ref<ClubDeck> deck);
  Task<> RecommendAsync();
  Task<> SetRecommendAsync(int unit, int attribute, int parameter);
  Task<> ToggleFormationAsync();
  Task<> ShowItemListAsync();
  Task<> ShowSortFilterAsync();
  Task<> RebuildStageAsync();
  Task<> TakeThumbnailAsync(Ref<ClubDeck> deck);

  Ref<Button> _hideUIButton;
  Ref<Button> _liveViewButton;
  Ref<ClubCustomizeSpotSelector> _spotSelctor;
  Ref<Button> _sortFilterButton;
  Ref<GameObject> _filterOnSprite;
  Ref<GameObject> _filterOffSprite;
  Ref<GameObject> _clubCamera;
  Ref<Camera> _thumbnailCamera;
  Ref<ClubDeckSelector> _deckSelector;
  Ref<Button> _toggleFormationButton;
  Ref<Button> _itemListButton;
  Ref<Button> _recommendButton;
  Ref<ClubItemHorizontalListView> _itemList;

  Ref<ClubBackgroundModule> _backgroundModule;
  Ref<ClubCustomizeModel> _model;
  Ref<TutorialNavigator> _tutorialNavigator;
};

}  // namespace Game
