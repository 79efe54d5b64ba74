/*
 * Packs each touch into three bytes and reads the times back by undoing the same shifts.
 */
#include "shared/services/tap_log.h"

#include <algorithm>
#include <cmath>

namespace Shared {
namespace {

constexpr float TicksPerSecond = 250;
constexpr int Columns = 64;

// Casting NaN or an out-of-range float to int is undefined, hence the check and clamp.
int TruncateOrZero(float value) { return std::isfinite(value) ? static_cast<int>(std::clamp(value, -2e9f, 2e9f)) : 0; }

}  // namespace

void TapLog::Add(float seconds, float x, bool began) {
  // 17 bits of time and 6 of position, interleaved from the most significant end.
  const int time = TruncateOrZero(seconds * TicksPerSecond);
  const int column = std::clamp(TruncateOrZero(x * Columns), 0, Columns - 1);
  // For 2 seconds at x 0.5, time is 500 and column 32, so a tap becomes 2, 60, 164.
  _bytes.Add(((time >> 11) & 63) << 2 | column >> 4);
  _bytes.Add(((time >> 5) & 63) << 2 | ((column >> 2) & 3));
  _bytes.Add((time & 31) << 3 | (began ? 4 : 0) | (column & 3));
}

Array<float> TapLog::Times(const Bytes& log) {
  Array<float> times;
  // Trailing bytes short of a whole entry are ignored.
  for (int entry = 0; entry + EntrySize <= log.Count(); entry += EntrySize) {
    const int time = (log[entry] >> 2) << 11 | (log[entry + 1] >> 2) << 5 | log[entry + 2] >> 3;
    times.Add(static_cast<float>(time) / TicksPerSecond);
  }
  return times;
}

}  // namespace Shared
