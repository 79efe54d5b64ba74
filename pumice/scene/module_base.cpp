#include "pumice/scene/module_base.h"

namespace Pumice::Scene {

REGISTER(ModuleBase);

}  // namespace Pumice::Scene
