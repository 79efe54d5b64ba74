#include "pumice/dont_destroy_setter.h"

#include "engine/scene/scene.h"

namespace Pumice {

REGISTER(DontDestroySetter);

void DontDestroySetter::Awake() {
  DontDestroyOnLoad(this);
  DestroyComponent();
}

}  // namespace Pumice
