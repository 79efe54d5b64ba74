#pragma once

#include <cstdint>

#include "shared/prelude.h"

namespace Shared {

/// Derives a song's audio key. Whatever enciphers the songs has to use the same steps.
class MusicEncryptLogic {
 public:
  static constexpr int GetRound(int seed) { return (seed & 0xF) + ((seed >> 8) & 0xF) + MinimumRounds; }

  static constexpr std::uint64_t Xorshift(std::uint64_t value, int round) {
    for (int step = 0; step < round; ++step) {
      value ^= value << 13;
      value ^= value >> 7;
      value ^= value << 17;
    }
    return value;
  }

 private:
  static constexpr int MinimumRounds = 8;
};

}  // namespace Shared
