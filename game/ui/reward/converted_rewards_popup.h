#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

#include "shared/objects/inventory.h"

namespace Game {

class ConvertedRewardListView;

/// Lists the rewards that the server turned into something else, such as a second copy of what can be owned once.
class ConvertedRewardsPopup : public ZVNPopupContentBase {
  COMPONENT(ConvertedRewardsPopup, ZVNPopupContentBase);

 public:
  /// What was received, which only the first of its rows names, and one thing that it became.
  using Conversion = std::pair<Ref<Reward>, Ref<Reward>>;

  /// Ends when the popup has closed, or at once when nothing was converted.
  static Task<> ShowAsync(Ref<Inventory> inventory, bool ignoreCards = false);
  Task<> ShowAsync(Array<Conversion> rows);

 private:
  Ref<Button> _helpButton;
  Ref<ConvertedRewardListView> _listView;
};

}  // namespace Game
