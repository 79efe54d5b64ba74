/*
 * Fills the balloon from the suggested mission and opens that mission's details when it is tapped.
 */
#include "game/home/home_mission_view.h"

#include "game/app/links/routes/missions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/missions/mission_master.h"
#include "game/masters/text/input_validate.h"
#include "game/missions/mission_detail_popup.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {

REGISTER(HomeMissionView, _missionBalloon, _missionCategory, _missionDetail);

void HomeMissionView::SetMission(const Ref<HomeMissionData>& mission) {
  const Ref<MissionDetailMaster> detail = mission ? MissionDetailMaster::GetOrDefault(mission->MissionId) : nullptr;
  _missionBalloon->SetActive(detail != nullptr);
  // The texts and the click handler of an earlier mission stay as they were, but the balloon is
  // inactive by now, so they are neither seen nor tapped.
  if (!detail) return;

  _missionCategory->SetText(detail->Panel()->Group()->Name);
  _missionDetail->SetText(InputValidate::Cleanup(GetMissionDescription(detail, mission)));
  _missionDetail->Play();
  _click = AddSE(_missionBalloon->OnClick()).Subscribe([detail, mission] {
    return Routes::MissionDetail.OpenAsync(detail, mission->CurrentValue, mission);
  });
}

}  // namespace Game
