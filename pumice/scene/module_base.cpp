#include "pumice/scene/module_base.h"

namespace Pumice {

REGISTER(ModuleBase);

}  // namespace Pumice
