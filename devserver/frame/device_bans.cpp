#include "devserver/frame/device_bans.h"

#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"
#include "shared/services/debug_service.h"

// Devices shut out of the game: a ban is put on by the control port and lifted by the debug service.

namespace DevServer {
namespace {

struct DeviceBans : RefCounted {
  Set<std::string> DeviceIds;
  RECORD(DeviceBans, DeviceIds);
};
DEFINE_RECORD(DeviceBans);

}  // namespace

void RefuseBannedDevice(Call& call, const std::string& service) {
  if (service == "IDebugService" || call.Request->DeviceId.IsAbsent()) return;
  Require(!call.Common<DeviceBans>()->DeviceIds.Contains(std::string(call.Request->DeviceId)),
          ApiStatusCode::UserAccessDisabled);
}

/// Lifts the ban of a device; a device that is not banned is left as it is.
HANDLE(IDebugService, ReleaseBanAsync, NullableString deviceToken) {
  Require(!std::string(deviceToken).empty());
  call.Common<DeviceBans>()->DeviceIds.Remove(std::string(deviceToken));
}

CONTROL_COMMAND(BanDevice,
                "device-ban [DEVICE_ID] (every call from that device is refused as UserAccessDisabled until "
                "the debug service's ReleaseBanAsync lifts the ban; without an id, lists the bans)") {
  const Ref<DeviceBans> bans = call.Common<DeviceBans>();
  if (arguments.IsEmpty()) return Join(" ", bans->DeviceIds.Items().Order());
  Require(!arguments[0].empty());
  bans->DeviceIds.Add(arguments[0]);
  return "";
}

}  // namespace DevServer
