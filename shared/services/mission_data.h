#pragma once

#include "shared/prelude.h"

namespace Shared {

/// What a mission's text and link need to know beyond its master row.
class IMissionData {
 public:
  virtual ~IMissionData() = default;

  /// The song of the current challenge-song mission.
  virtual int GetChallengeMusicId() const = 0;
};

}  // namespace Shared
