/*
 * Provides two separate kinds of randomness. RandomSource steps a 64-bit state, so its results
 * depend on the seed and the order of calls, while SecureRandomBytes and NewGuid draw on the
 * operating system.
 */
#include "engine/core/random.h"

#include <sys/random.h>

#include <cerrno>
#include <random>

#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace Engine {

// SplitMix64.
std::uint64_t RandomSource::NextBits() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15ULL;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBULL;
  return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // The width is taken in 64 bits because the full int range, 4294967295, would overflow an int.
  const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % width));
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

// A float holds 24 significant bits, so the top 24 convert exactly and the largest result stays
// below 1.
float RandomSource::Value() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }

double RandomSource::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

RandomSource& Random::Source() {
  static RandomSource source(std::random_device{}());
  return source;
}

Bytes SecureRandomBytes(int count) {
  Bytes bytes = Bytes::OfSize(count);
  for (std::size_t filled = 0; filled < bytes.size();) {
    // The call may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // continues from what is filled.
    const ssize_t received = getrandom(bytes.Data() + filled, bytes.size() - filled, 0);
    if (received < 0 && errno != EINTR) throw InvalidOperationError("The system has no secure random source.");
    if (received > 0) filled += static_cast<std::size_t>(received);
  }
  return bytes;
}

std::string NewGuid() {
  Bytes bytes = SecureRandomBytes(16);
  // Marks the version, 4, and on the next line the variant: 0xAB becomes 0x4B here.
  bytes[6] = (bytes[6] & 0x0F) | 0x40;
  bytes[8] = (bytes[8] & 0x3F) | 0x80;
  std::string text = ToHex(bytes);
  for (const std::size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
  return text;
}

}  // namespace Engine
