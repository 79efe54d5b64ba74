#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Pumice::Addons::Live2D {

/// On a model, reports touches that land on the character's body rather than anywhere on her display.
class Live2DCharacterTouchDetector : public Component {
  COMPONENT(Live2DCharacterTouchDetector, Component);

 public:
  Observable<> OnTouched() const { return _touched; }

 protected:
  void Update() override;

 private:
  bool TouchDetected() const;

  Subject<> _touched;
};

}  // namespace Pumice::Addons::Live2D
