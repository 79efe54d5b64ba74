#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/enums/item_enums.h"

namespace Game {

/// `<StaminaChangeView>`: a stamina before and after a recovery, over a note on its limit.
class StaminaChangeView : public Component {
  COMPONENT(StaminaChangeView, Component);

 public:
  void Render(StaminaCategory category, int before, int after);

 private:
  Ref<Image> _staminaIcon;
  Array<Ref<Sprite>> _itemIconSprites;
  Ref<Text> _valueNameText;
  Ref<Text> _currentVoltageText;
  Ref<Text> _afterVoltageText;
  Ref<Text> _attentionText;
};

}  // namespace Game
