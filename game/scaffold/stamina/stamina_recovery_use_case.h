#pragma once

#include <functional>

#include "engine/async/task.h"
#include "game/prelude.h"
#include "shared/enums/item_enums.h"

namespace Game {

ENUM(StaminaRecoveryChoices, int, Cancel, UseItem, UseDiamond, Rehearsal);

/// Recovering voltage or rave points at once, with items or with diamonds.
class StaminaRecoveryUseCase {
 public:
  /// Tells which way the player chose, even if nothing came of it. `onRecoveryStamina` runs after a recovery.
  static Task<StaminaRecoveryChoices> ShowStaminaRecoveryPopupAsync(bool showRehearsalButton, bool isMultiLiveNow,
                                                                    std::function<void()> onRecoveryStamina,
                                                                    StaminaCategory category);
};

}  // namespace Game
