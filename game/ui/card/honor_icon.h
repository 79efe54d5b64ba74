#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

struct HonorMaster;

/// `<HonorIcon>`: an honor's plate, or an empty slot. Holding it explains the honor.
class HonorIcon : public Component {
  COMPONENT(HonorIcon, Component);

 public:
  void Setup(Ref<HonorMaster> honor);
  /// 0, like any unknown id, means none.
  void Setup(int honorId);

 private:
  void Awake() override;

  Ref<RawImage> _honorIconImage;
  Ref<GameObject> _honorNotSet;
  Ref<HoldButton> _button;
  Ref<ShinyEffect> _shinyEffect;

  Ref<HonorMaster> _honor;
};

}  // namespace Game
