#pragma once

#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Makes its object outlive every scene, and then leaves it.
class DontDestroySetter : public Component {
  COMPONENT(DontDestroySetter, Component);

  void Awake() override;
};

}  // namespace Pumice
