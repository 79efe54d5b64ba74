#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/inventory.h"
#include "shared/objects/live_se.h"

namespace Shared {

/// The player's tap sound presets.
struct LiveSEResponse : RefCounted {
  Array<Ref<LiveSE>> LiveSEs;
  RECORD(LiveSEResponse, LiveSEs);
};

/// Tap sound presets and packs.
struct ILiveSEService : Service<ILiveSEService> {
  OPERATION(GetInfoAsync, Ref<LiveSEResponse>());
  OPERATION(SetAsync, void(int presetId));
  MARKED_OPERATION(UseRequestToken, BuyAsync, Ref<Inventory>(int packId));
  OPERATION(SetPresetAsync, void(Ref<LiveSE> liveSE));
};

}  // namespace Shared
