/*
 * Shows the spent count of a window that chooses a multiplier, and marks a shortage.
 */
#include "game/music_select/deck_select/multiplier_select_view_base.h"

#include "engine/text/text.h"
#include "game/app/extensions/text_extensions.h"

namespace Game {

REGISTER(MultiplierSelectViewBase, _multiplierCountText, _normalColor, _shortageColor, _multiplierNormalObject,
         _multiplierNormalText, _noMultiplierNormalObject, _multiplierWarningText, _multiplierEffectText,
         _multiplierEffectMultiplierText);

void MultiplierSelectViewBase::ShowCount(int spent, bool addPlus, bool isShortage) {
  SetInt(_multiplierCountText, spent, addPlus);
  // Colour and warning are set at each call, so a later count that can be paid takes the marks
  // away again.
  _multiplierCountText->SetColor(isShortage ? _shortageColor : _normalColor);
  _multiplierWarningText->SetActive(isShortage);
}

}  // namespace Game
