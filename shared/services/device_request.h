#pragma once

#include "engine/serialization/record.h"
#include "shared/prelude.h"

namespace Shared {

/// Describes this device to the server.
struct DeviceRequest : RefCounted {
  NullableString OSVersionString;
  NullableString DeviceModel;
  NullableString DeviceId;
  RECORD(DeviceRequest, OSVersionString, DeviceModel, DeviceId);
};

}  // namespace Shared
