#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/enums/user_enums.h"

namespace Game {

class MileageCommonView;
class MileageNextRankGauge;

/// Tells of this month's rank, or of a rise in next month's. Both end when the popup has opened.
class MileageRankPopup : public ZVNPopupContentBase {
  COMPONENT(MileageRankPopup, ZVNPopupContentBase);

 public:
  Task<> ShowCurrentMonthRankAsync(MileageRank rank);
  Task<> ShowNextMonthRankAsync(int point);

 private:
  Task<> RenderAsync(MileageRank rank, bool isPeriod);

  Ref<Text> _message;
  Ref<MileageCommonView> _commonView;
  /// {0} is the rank's name.
  Ref<Text> _headerText;
  Ref<Button> _rewardConfirmButton;
};

/// Every rank's login bonus, from the highest down.
class MileageRewardConfirmPopup : public ZVNPopupContentBase {
  COMPONENT(MileageRewardConfirmPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync(MileageRank emphasised);

 private:
  /// Its first child is the highlight.
  Ref<MileageCommonView> _viewBase;
};

/// The player's points, with the ranks of this month and the next.
class MileageTopPopup : public ZVNPopupContentBase {
  COMPONENT(MileageTopPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync() override;

 private:
  Ref<Button> _mileageTips;
  Ref<RawImage> _sdChara;
  Ref<Text> _userName;
  Ref<Text> _point;
  Ref<MileageCommonView> _thisMonth;
  Ref<MileageCommonView> _nextMonth;
  Ref<Button> _rewardConfirmButton;
  Ref<MileageNextRankGauge> _gauge;
};

}  // namespace Game
