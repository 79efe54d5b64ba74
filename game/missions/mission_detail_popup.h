#pragma once

#include "game/masters/missions/mission_detail.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/services/mission_data.h"

namespace Game {

class UsingNumberGauge;

/// With the challenge song's name filled in. `data` is read only for that mission, here and below.
std::string GetMissionDescription(const Ref<IMissionDetail>& detail, const Ref<IMissionData>& data);
/// The link to where the mission can be done.
std::string GetMissionCommand(const Ref<IMissionDetail>& detail, const Ref<IMissionData>& data);

/// A mission's progress, term and reward, with the way to go and do it.
class MissionDetailPopup : public ZVNPopupContentBase {
  COMPONENT(MissionDetailPopup, ZVNPopupContentBase);

 public:
  /// Ends when the popup has closed. Its button goes where the mission is done, closing it for another scene.
  Task<> ShowAsync(Ref<IMissionDetail> detail, int current, Ref<IMissionData> data);

 private:
  void ShowReward(const Ref<IMissionDetail>& detail);
  void Go(const std::string& link);

  Ref<Text> _description;
  Ref<UsingNumberGauge> _gauge;
  Ref<Text> _openPeriod;
  Ref<RewardIcon> _rewardIcon;
  Ref<Text> _rewardName;
};

}  // namespace Game
