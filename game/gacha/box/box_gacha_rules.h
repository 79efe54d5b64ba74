#pragma once

#include "game/masters/gacha/box_gacha_master.h"
#include "shared/services/box_gacha_service.h"

namespace Game {

/// What the box gacha's panels show of a box, apart from how they show it.
struct BoxGachaRules {
  /// What each draw button draws now: button i stands for 10 to the power i, or what is left of the box when that is
  /// fewer, as long as the box holds more than the button before.
  static Array<int> DrawCounts(const Shared::BoxGachaStatus& status, int buttonCount);
  /// "{left}/{total}": the jackpot counts as one prize of every box, chosen or not.
  static std::string LeftCountText(const BoxGachaMaster& master, const Shared::BoxGachaStatus& status);
  /// Before the last table the jackpot must have been drawn; from it on the box must be empty.
  static bool CanShiftNextBox(const BoxGachaMaster& master, const Shared::BoxGachaStatus& status);
  /// How many prizes the box holds.
  static int LeftCount(const Shared::BoxGachaStatus& status) { return status.LeftRewards.Values().Sum(); }
};

}  // namespace Game
