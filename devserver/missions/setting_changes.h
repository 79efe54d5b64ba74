#pragma once

#include "devserver/frame/account.h"
#include "shared/services/mission_service.h"

namespace DevServer {

/// How often the player has reported a change to each kind of setting, which some missions ask for.
struct SettingChanges : RefCounted {
  Map<MissionTarget, int> Counts;
  RECORD(SettingChanges, Counts);
};

}  // namespace DevServer
