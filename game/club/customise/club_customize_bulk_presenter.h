#pragma once

#include "game/club/customise/club_customize_presenter_base.h"

namespace Game {

/// Edits the placement of the deck on show like the customise scene, but keeps the changes on the device until the
/// player decides: one save then stores them all, or leaving puts the deck back as it was on entry.
class ClubCustomizeBulkPresenter : public ClubCustomizePresenterBase {
  COMPONENT(ClubCustomizeBulkPresenter, ClubCustomizePresenterBase);

 public:
  Task<> InitializeAsync() override;

 private:
  Task<> EditAsync(Ref<ClubItem> item);
  Task<> LeaveAsync();
  Task<> DecideAsync();

  Ref<ClubItemVerticalListView> _itemList;
  Ref<Button> _decideButton;

  /// The deck's placement on entry, by spot.
  Map<int, int> _entryItemIds;
  bool _isChanged = false;
};

}  // namespace Game
