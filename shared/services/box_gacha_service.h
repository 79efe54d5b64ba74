#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/inventory.h"

namespace Shared {

/// What is left in the player's current box.
struct BoxGachaStatus : RefCounted {
  int StepNumber = 0;         // From 1.
  Map<int, int> LeftRewards;  // Prize id to count.
  int SelectedJackpotId = 0;
  RECORD(BoxGachaStatus, StepNumber, LeftRewards, SelectedJackpotId);

  bool IsEmpty() const { return LeftRewards.Values().Sum() == 0; }
  bool CanDraw(int drawCount) const { return LeftRewards.Values().Sum() >= drawCount; }
  bool GotJackpot() const { return SelectedJackpotId > 0 && LeftRewards.GetValueOrDefault(SelectedJackpotId) == 0; }
};

/// The outcome of drawing from a box.
struct BoxGachaResponse : RefCounted {
  Ref<Shared::Inventory> Inventory;
  Array<int> GotRewardIds;  // One for each prize drawn.
  RECORD(BoxGachaResponse, Inventory, GotRewardIds);
};

/// Gachas that hold a fixed number of each prize.
struct IBoxGachaService : Service<IBoxGachaService> {
  OPERATION(GetStatusAsync, Ref<BoxGachaStatus>(int boxGachaId));
  MARKED_OPERATION(UseRequestToken, DrawAsync, Ref<BoxGachaResponse>(int boxGachaId, int drawCount));
  OPERATION(SetJackpotAsync, void(int boxGachaId, int selectedJackpotId));
  MARKED_OPERATION(UseRequestToken, ShiftNextBoxAsync, Ref<BoxGachaStatus>(int boxGachaId));
};

}  // namespace Shared
