#pragma once

#include "engine/serialization/record.h"
#include "shared/objects/reward.h"

namespace Shared {

/// An entry of the present box.
struct Present : RefCounted {
  std::int64_t Id = 0;
  NullableString Message;
  Ref<Shared::Reward> Reward;
  DateTime CreatedAt;
  std::optional<DateTime> ReceivedAt;  // None while it waits.
  DateTime ExpiredAt;
  RECORD(Present, Id, Message, Reward, CreatedAt, ReceivedAt, ExpiredAt);
};

}  // namespace Shared
