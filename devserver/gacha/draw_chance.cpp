#include "devserver/gacha/draw_chance.h"

namespace DevServer {

RandomSource& DrawChance() {
  static RandomSource chance([] {
    std::uint64_t seed = 0;
    for (const unsigned char byte : SecureRandomBytes(8)) seed = seed << 8 | byte;
    return seed;
  }());
  return chance;
}

}  // namespace DevServer
