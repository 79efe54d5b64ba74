#pragma once

#include "game/prelude.h"
#include "shared/services/call_bases.h"
#include "shared/services/user_response.h"

namespace Game {

/// This client is the Android one.
constexpr OS ClientOS = OS::Android;

/// What a change event of the signed-in player names as changed.
ENUM(PlayerTopic, int, Wallet, Cards, Songs, Episodes, Notifications, Profile);

/// The read-only faces of a player's record, one for each topic. They read any player's record: `Player` hands out
/// the signed-in one's, and a room or a profile can wrap the record of another player to show it the same way. A face
/// is a reference to one record, cheap to copy, and sees the updates of that record; since signing in again replaces
/// the record, ask `Player` for a face where it is used rather than keeping one.
class PlayerRecordFace {
 public:
  explicit PlayerRecordFace(Ref<const UserResponse> record) : _record(std::move(record)) {}

 protected:
  const UserResponse& Record() const { return *_record; }

 private:
  Ref<const UserResponse> _record;
};

/// Badge counts by type, as the server last reported them.
class PlayerNotifications {
 public:
  int GetNotificationCount(NotificationType type) const { return _counts.GetValueOrDefault(type); }
  bool HasNotification(NotificationType type) const { return GetNotificationCount(type) > 0; }
  /// Types that are not named keep their counts.
  void Update(const Map<NotificationType, int>& counts);

 private:
  Map<NotificationType, int> _counts;
};

}  // namespace Game
