#pragma once

#include "game/prelude.h"
#include "shared/services/call_bases.h"
#include "shared/services/user_response.h"

namespace Game {

/// This client is the Android one.
constexpr OS ClientOS = OS::Android;

/// The read-only faces of a player's record, one for each topic, each in a header of its own (player_wallet.h,
/// player_cards.h, ...), where a query that a feature needs is added. They read any player's record: `Player` hands
/// out the signed-in one's, and a room or a profile can wrap the record of another player to show it the same way. A
/// face is a reference to one record, cheap to copy, and sees the updates of that record; since signing in again
/// replaces the record, ask `Player` for a face where it is used rather than keeping one.
class PlayerRecordFace {
 public:
  explicit PlayerRecordFace(Ref<const UserResponse> record) : _record(std::move(record)) {}

 protected:
  const UserResponse& Record() const { return *_record; }

 private:
  Ref<const UserResponse> _record;
};

}  // namespace Game
