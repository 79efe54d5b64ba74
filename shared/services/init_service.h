#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/services/device_request.h"
#include "shared/services/generic_popup_data.h"

namespace Shared {

/// Where the servers are.
struct InitializeResponse : RefCounted {
  NullableString MainServerBaseUrl;
  NullableString ResourceBaseUrl;
  NullableString AppStoreUrl;
  bool IsAppleReview = false;
  Ref<GenericPopupData> GenericPopup;  // Shown before anything else.
  RECORD(InitializeResponse, MainServerBaseUrl, ResourceBaseUrl, AppStoreUrl, IsAppleReview, GenericPopup);
};

/// The first call of a run, made on the init address.
struct IInitService : Service<IInitService> {
  OPERATION(InitializeAsync, Ref<InitializeResponse>(Ref<DeviceRequest> request));
};

}  // namespace Shared
