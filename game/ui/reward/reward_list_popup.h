#pragma once

#include <functional>

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/objects/reward.h"

namespace Game {

class HonorIcon;
class RewardListView;

/// Shows what the player has received: one reward large, several as a grid.
class RewardListPopup : public ZVNPopupContentBase {
  COMPONENT(RewardListPopup, ZVNPopupContentBase);

 public:
  /// Ends when the popup has closed, or at once when there is nothing to show. `onShow` runs when it has opened.
  static Task<> ShowAsync(std::string title, std::string message, Array<Ref<Reward>> receivedItems,
                          std::function<void(Ref<RewardListPopup>)> onShow = {});
  /// One reward for each kind, in the order in which the kinds first appear.
  static Array<Ref<Reward>> Merge(const Array<Ref<Reward>>& rewards);

 private:
  Task<> ShowInternalAsync(std::string title, std::string message, Array<Ref<Reward>> rewards);
  void ShowSingle(const Ref<Reward>& reward);
  void ShowGrid(const Array<Ref<Reward>>& rewards);

  Ref<Text> _message;
  Ref<RewardListView> _itemList;
  Ref<RewardIcon> _singleRewardIcon;
  Ref<HonorIcon> _singleHonorIcon;
  Ref<Text> _singleRewardText;
  /// The grid shrinks to a single row of up to this many.
  int _rowLength = 0;
  Vector2 _cellPitch;
};

}  // namespace Game
