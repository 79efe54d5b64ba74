#pragma once

#include "engine/core/ref.h"
#include "engine/ui/controls.h"

namespace Pumice {

namespace AssetManagement {}
namespace Crypto {}
namespace Extensions {}
namespace Helpers {}
namespace Input {}
namespace List {}
namespace Persistence {}
namespace Popup {}
namespace Scene {}
namespace UI {}
namespace Serializers {}
namespace Sound {}

using namespace Engine;
using namespace AssetManagement;
using namespace Crypto;
using namespace Extensions;
using namespace Helpers;
using namespace Input;
using namespace List;
using namespace Persistence;
using namespace Scene;
using namespace UI;
using namespace Serializers;
using namespace Sound;

}  // namespace Pumice
