#pragma once

#include "game/masters/music/chart_master.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/objects/clear_info.h"

namespace Game {

class AchieveListCell;
class AchieveListRow;

/// A chart's goals for score, combo and clears, with their rewards.
class AchieveListPopUp : public ZVNPopupContentBase {
  COMPONENT(AchieveListPopUp, ZVNPopupContentBase);

 public:
  /// A chart that was never played has no `clearInfo`.
  Task<> ShowAsync(Ref<ChartMaster> chart, Array<AchieveInfo> achieves, Ref<ClearInfo> clearInfo);

 private:
  void AddCell(const AchieveListRow& row, const Ref<ChartMaster>& chart, const AchieveInfo& achieve);

  Ref<AchieveListRow> _rowBase;
  Ref<AchieveListCell> _cellBase;
};

}  // namespace Game
