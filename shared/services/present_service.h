#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/inventory.h"
#include "shared/objects/present.h"

namespace Shared {

/// The present box, or the outcome of a claim.
struct PresentResponse : RefCounted {
  Map<std::int64_t, Ref<Present>> Presents;
  Ref<Shared::Inventory> Inventory;
  Array<Ref<Present>> Deliveries;
  Array<std::int64_t> UnobtainablePresents;  // Asked for but not received.
  RECORD(PresentResponse, Presents, Inventory, Deliveries, UnobtainablePresents);
};

/// The present box.
struct IPresentService : Service<IPresentService> {
  OPERATION(GetAllPresentsAsync, Ref<PresentResponse>());
  MARKED_OPERATION(UseRequestToken, ClaimAsync, Ref<PresentResponse>(Array<std::int64_t> presentIds));
};

}  // namespace Shared
