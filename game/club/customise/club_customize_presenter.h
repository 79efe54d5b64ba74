#pragma once

#include "game/club/customise/club_customize_presenter_base.h"

namespace Game {

class ClubDeckSelector;
class TutorialNavigator;

/// Places the player's club items on the spots of the deck on show: a spot, then an item, which goes there or, if it
/// is there already, comes off. Each change is saved at once and shown on the stage behind.
class ClubCustomizePresenter : public ClubCustomizePresenterBase {
  COMPONENT(ClubCustomizePresenter, ClubCustomizePresenterBase);

 public:
  Task<> InitializeAsync() override;
  Task<> FinishOpenAsync() override;

 protected:
  /// The disk spots are edited in the disc view.
  void Render() override;

 private:
  Task<> PlaceAsync(Ref<ClubItem> item);
  Task<> SaveAsync(Ref<ClubDeck> deck);
  Task<> RecommendAsync();
  Task<> SetRecommendAsync(int unit, int attribute, int parameter);
  Task<> ToggleFormationAsync();
  Task<> ShowItemListAsync();
  Task<> RebuildStageAsync();

  Ref<ClubDeckSelector> _deckSelector;
  Ref<Button> _toggleFormationButton;
  Ref<Button> _upgradeButton;
  Ref<Button> _itemListButton;
  Ref<Button> _recommendButton;
  Ref<Button> _beginBulkButton;
  Ref<ClubItemHorizontalListView> _itemList;

  Ref<TutorialNavigator> _tutorialNavigator;
};

}  // namespace Game
