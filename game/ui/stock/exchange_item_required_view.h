#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// `<RequiredStock>`: an item and how many of it something costs, in the warning colour when the player has fewer.
class ExchangeItemRequiredView : public Component {
  COMPONENT(ExchangeItemRequiredView, Component);

 public:
  void Render(int stockId, int amount);

 private:
  Ref<Image> _stockIcon;
  Ref<Text> _text;
  OptionalRef<GameObject> _objPaid;
};

}  // namespace Game
