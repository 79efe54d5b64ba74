#pragma once

#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Swallows every touch while input is blocked. Its image covers the screen, above everything else.
class DefaultInputBlocker : public Component {
  COMPONENT(DefaultInputBlocker, Component);

  void Awake() override;

  Ref<Image> _image;
};

}  // namespace Pumice
