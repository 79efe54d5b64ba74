#pragma once

#include "engine/core/ref.h"

namespace Pumice {

namespace AssetManagement {}
namespace Crypto {}

using namespace Engine;
using namespace AssetManagement;
using namespace Crypto;

}  // namespace Pumice
