#pragma once

#include "game/app/display/ring_buffer.h"

namespace Game {

/// `<ScreenTapEffect>`: a ripple wherever the first finger lands.
class ScreenTapEffectController : public Component {
  COMPONENT(ScreenTapEffectController, Component);

 public:
  /// Set during a live and for a screenshot. It also puts out the ripples that are showing.
  static inline bool Disabled = false;

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<RectTransform> _tapEffect;
  RingBuffer<RectTransform> _buffer;
};

}  // namespace Game
