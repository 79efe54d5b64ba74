#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// What a window whose slider chooses how many points a live spends shows of the choice: the count, the line of the
/// multiplier it brings or the warning of a shortage, and the multiplier itself. The live's voltage window and the
/// rave's point window are authored from one layout shape; each fills these by its own rules.
class MultiplierSelectViewBase : public Component {
  COMPONENT(MultiplierSelectViewBase, Component);

 protected:
  /// `spent` as the count, "+n" with `addPlus`, in the shortage colour and with the warning when the player has less
  /// than was asked for.
  void ShowCount(int spent, bool addPlus, bool isShortage);

  Ref<Text> _multiplierCountText;
  Color _normalColor;
  Color _shortageColor;
  Ref<GameObject> _multiplierNormalObject;
  Ref<GameObject> _multiplierNormalText;
  Ref<GameObject> _noMultiplierNormalObject;
  Ref<GameObject> _multiplierWarningText;
  Ref<GameObject> _multiplierEffectText;
  Ref<Text> _multiplierEffectMultiplierText;
};

}  // namespace Game
