/*
 * Reports all the changed kinds of settings to the mission service in a single request.
 */
#include "game/app/settings/process_mission_save_data.h"

#include "game/app/api_client.h"
#include "shared/services/mission_service.h"

namespace Game {

Task<> ReportChangedSettingsAsync(Array<MissionTarget> targets) {
  if (targets.Any()) co_await ApiClient::Create<IMissionService>().ProcessMissionAsync(targets);
}

}  // namespace Game
