#pragma once

#include "game/account/support/common_expandable_list_cell.h"
#include "game/masters/common/help_master.h"
#include "game/ui/popup/full_screen_popup.h"

namespace Game {

class CategoryCarousel;

class HelpListCell : public CommonExpandableListCell<Ref<HelpMaster>> {
  COMPONENT(HelpListCell, CommonExpandableListCell);
};

class HelpListManager : public ExpandableVerticalListManager<HelpListCell, Ref<HelpMaster>> {
  COMPONENT(HelpListManager, ExpandableVerticalListManager);
};

/// The help pages by category, and last the way to support: its page, and the request to recover lost data.
class HelpPopup : public FullScreenPopupContentBase {
  COMPONENT(HelpPopup, FullScreenPopupContentBase);

 public:
  Task<> ShowAsync(bool hasCloseButton = true, std::optional<float> lineShrink = {}) override;

 private:
  Task<> LeaveForSupportAsync();

  Ref<CategoryCarousel> _carousel;
  Ref<HelpListManager> _helpList;
  Ref<GameObject> _contactObject;
  Ref<Button> _contactButton;
  Ref<Button> _recoveryRequestButton;
};

}  // namespace Game
