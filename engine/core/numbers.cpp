/*
 * Converts doubles to integers with a range check and rounds doubles to decimal places. The floor,
 * ceiling and nearest variants round first, then pass through TruncateToInt for its check.
 */
#include "engine/core/numbers.h"

#include <cmath>
#include <string>

#include "engine/core/errors.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowNoInteger(double value) {
  throw OutOfRangeError(std::to_string(value) + " does not fit an integer.");
}

}  // namespace

void Detail::ThrowBadDivision() { throw OutOfRangeError("Integer division by zero or out of range."); }

int TruncateToInt(double value) {
  // Truncation drops the fraction, so -2147483648.9 still gives -2147483648 and passes. The test
  // is negated so that NaN, which fails every comparison, throws too.
  if (!(value > -0x1p31 - 1 && value < 0x1p31)) ThrowNoInteger(value);
  return static_cast<int>(value);
}

std::int64_t TruncateToLong(double value) {
  // Doubles of this size carry no fraction, so the lower bound is exactly -2^63.
  if (!(value >= -0x1p63 && value < 0x1p63)) ThrowNoInteger(value);
  return static_cast<std::int64_t>(value);
}

int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }

int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

double RoundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

double RoundHalfAway(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace Engine
