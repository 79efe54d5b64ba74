#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "pumice/prelude.h"

namespace Pumice {

/// A clock in Unix seconds that can be set, and then runs on with the device's. Until set it is the device's.
class UnixTime {
 public:
  static int64_t Now() {
    return _savedUnixTime + (DateTime::UtcNow() - _savedLocalTime).Ticks() / TimeSpan::TicksPerSecond;
  }
  static void SetNow(int64_t seconds) {
    _savedLocalTime = DateTime::UtcNow();
    _savedUnixTime = seconds;
  }

 private:
  static inline DateTime _savedLocalTime = DateTime::UnixEpoch();
  static inline int64_t _savedUnixTime = 0;
};

}  // namespace Pumice
