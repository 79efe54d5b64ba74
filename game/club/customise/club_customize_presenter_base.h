#pragma once

#include "game/club/customise/club_customize_model.h"
#include "game/club/customise/club_customize_views.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class ClubBackgroundModule;

/// What the customise scenes share: the stage behind, the spot tabs over the item list, the sort and filter popup,
/// the previews without interface and as in a live, and the deck's thumbnail.
class ClubCustomizePresenterBase : public StandardSceneBase {
  COMPONENT(ClubCustomizePresenterBase, StandardSceneBase);

 public:
  Task<> CloseAsync() override;

 protected:
  using Base::InitializeAsync;
  /// The derived scene's list of items; called first by its own initialisation.
  Task<> InitializeAsync(Ref<ClubItemListManager> itemList);

  BackgroundModule::Mode BackgroundMode() const override { return BackgroundModule::Mode::None; }
  /// Brings the tabs, the list, the stage's effect and the sort button up to date with the selected spot.
  virtual void Render();
  /// Saves the picture that the deck list shows for the deck.
  Task<> TakeThumbnailAsync(Ref<ClubDeck> deck);
  /// A placement that the deck has taken: the list's marks, and the item put on the stage or taken off it.
  Task<> ShowPlacementAsync(int spotId, Ref<ClubItem> item, bool takesOff);

  Ref<GameObject> _clubCamera;
  Ref<ClubBackgroundModule> _stage;
  Ref<ClubCustomizeModel> _model;

 private:
  Task<> ShowSortFilterAsync();
  Task<> PreviewAsInLiveAsync();

  Ref<Button> _hideUIButton;
  Ref<Button> _liveViewButton;
  Ref<ClubCustomizeSpotSelector> _spotSelctor;
  Ref<Button> _sortFilterButton;
  Ref<GameObject> _filterOnSprite;
  Ref<GameObject> _filterOffSprite;
  Ref<Camera> _thumbnailCamera;
  bool _isTakingThumbnail = false;

  Ref<ClubItemListManager> _list;
};

}  // namespace Game
