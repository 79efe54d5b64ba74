#include "pumice/adv/adv_play_params.h"

#include "engine/math/scalar.h"
#include "engine/serialization/record_definition.h"

namespace Pumice::ADV {

DEFINE_RECORD(ADVUserConfig);

ADVPlayParams& ADVPlayParams::Instance() {
  static ADVPlayParams instance;
  return instance;
}

float ADVPlayParams::TextSpeed() const {
  return UserConfig ? Clamp(UserConfig->TextSpeed, Config.MinTextSpeed, Config.MaxTextSpeed) : Config.DefaultTextSpeed;
}

}  // namespace Pumice::ADV
