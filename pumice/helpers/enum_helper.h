#pragma once

#include "engine/core/enum.h"
#include "pumice/prelude.h"

namespace Pumice::EnumHelper {

/// Every declared value, in ascending order.
template <DescribedEnum E>
Array<E> GetValues() {
  return EnumValues<E>().Order();
}

/// The name that players see.
template <DescribedEnum E>
std::string GetName(E value) {
  return DisplayName(value);
}

}  // namespace Pumice::EnumHelper
