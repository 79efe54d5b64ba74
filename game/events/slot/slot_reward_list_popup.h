#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

class RewardIcon;

/// One prize of the list: its reel pictures (a miss says so instead) and what it pays.
class SlotRewardListPopupPanelCell : public Component {
  COMPONENT(SlotRewardListPopupPanelCell, Component);

 public:
  void Initialize(Ref<SlotRewardMaster> reward);

 private:
  Array<Ref<RawImage>> _reelIcons;
  Ref<GameObject> _reelParent;
  Ref<RewardIcon> _rewardIcon;
  Ref<GameObject> _badMessageObj;
  Ref<Text> _richRewardNumText;
};

/// The prizes of one result.
class SlotRewardListPopupPanel : public Component {
  COMPONENT(SlotRewardListPopupPanel, Component);

 public:
  void Initialize(const Array<Ref<SlotRewardMaster>>& rewards);

 private:
  Ref<RectTransform> _container;
  Ref<SlotRewardListPopupPanelCell> _baseCell;
};

/// The slot's prizes, a panel for the big wins, the wins and the misses. What only the chance time draws is not
/// listed.
class SlotRewardListPopup : public ZVNPopupContentBase {
  COMPONENT(SlotRewardListPopup, ZVNPopupContentBase);

 public:
  /// The prizes of a panel: of that effect id, not of the chance time, by normal weight and then id.
  static Array<Ref<SlotRewardMaster>> RewardsOf(int effectId);
  Task<> ShowAsync() override;

 private:
  /// Panel i lists effect id i + 1.
  Array<Ref<SlotRewardListPopupPanel>> _panels;
};

}  // namespace Game
