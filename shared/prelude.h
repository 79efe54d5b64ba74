#pragma once

#include "engine/core/ref.h"

namespace Shared {

namespace Consts {}
namespace Extensions {}
namespace Logic {}
namespace Objects {}
namespace Services {}
namespace StreamingHub {}

using namespace Engine;
using namespace Consts;
using namespace Extensions;
using namespace Logic;
using namespace Objects;
using namespace Services;
using namespace StreamingHub;

}  // namespace Shared
