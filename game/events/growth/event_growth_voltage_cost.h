#pragma once

#include "game/prelude.h"

namespace Pumice {
class ButtonElement;
}  // namespace Pumice

namespace Game {

/// What a popup of the run shows of the voltage that it spends: the voltage now and after, and the line that asks.
struct EventGrowthVoltageCost {
  Ref<Text> Now;
  Ref<Text> After;
  Ref<Text> Line;

  /// Draws `cost` with `line`, and `decideText` on the button; a short voltage turns the after and the line the
  /// shortage colour, the line says so and the button offers the recovery instead. True when the voltage is short.
  bool Show(int cost, const std::string& line, const Ref<ButtonElement>& decide, std::string_view decideText) const;
};

/// The answer of such a popup: while the voltage is short, its decide opens the recovery with the popup still open,
/// after which `redraw` draws the cost again and says whether it is still short. True once the player confirms with
/// enough, false when they cancel.
Task<bool> ConfirmGrowthVoltageCostAsync(Ref<ButtonElement> cancel, Ref<ButtonElement> decide, bool isShort,
                                         std::function<bool()> redraw);

}  // namespace Game
