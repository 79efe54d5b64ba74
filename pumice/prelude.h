#pragma once

#include "engine/core/ref.h"

namespace Pumice {

namespace AssetManagement {}
namespace Crypto {}
namespace Persistence {}
namespace Serializers {}
namespace Sound {}

using namespace Engine;
using namespace AssetManagement;
using namespace Crypto;
using namespace Persistence;
using namespace Serializers;
using namespace Sound;

}  // namespace Pumice
