#pragma once

#include "devserver/frame/call.h"

namespace DevServer {

/// Refuses the call as `UserAccessDisabled` when it comes from a device that is banned. The debug service alone stays
/// open to such a device, so that a developer can lift the ban from it.
void RefuseBannedDevice(Call& call, const std::string& service);

}  // namespace DevServer
