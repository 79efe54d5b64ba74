/*
 * Adds one to the caller's count for each defined target that a request names; a repeated target
 * counts once, an unknown one not at all.
 */
#include "devserver/missions/setting_changes.h"

#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"

namespace DevServer {

DEFINE_RECORD(SettingChanges);

HANDLE(IMissionService, ProcessMissionAsync, Array<MissionTarget> targets) {
  for (const MissionTarget target : EnumValues<MissionTarget>().Intersect(targets))
    ++call.Me().Get<SettingChanges>()->Counts.GetOrAdd(target);
}

}  // namespace DevServer
