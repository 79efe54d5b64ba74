/*
 * Reads server values by key and turns them into factors of one plus a share.
 */
#include "game/masters/common/common_value_master.h"

namespace Game {

int GetValue(CommonValueType type) { return CommonValueMaster::Get(type)->Value; }

float ToRate(CommonValueType type, int divider) {
  return static_cast<float>(GetValue(type)) / static_cast<float>(divider) + 1.0f;
}

}  // namespace Game
