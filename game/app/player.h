#pragma once

#include "engine/reactive/observable.h"
#include "game/app/player_topics.h"

namespace Game {

/// What a change event of the signed-in player names as changed.
ENUM(PlayerTopic, int, Wallet, Cards, Songs, Episodes, Notifications, Profile);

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

/// The signed-in player's state as the server last reported it, read by topic: each topic's face and the call that
/// hands it out (`Player::Wallet()`, `Player::Cards()`, ...) are in a header of their own (player_wallet.h,
/// player_cards.h, ...), which a file includes for the topics that it reads. Whoever makes a call hands what it
/// changed to one of the named updates of player_updates.h, which ignore an argument that is none, and each update
/// publishes the topic that it changed. Nothing else writes the record. Main thread only.
namespace Player {

/// Whether the signed-in player's record has been loaded.
bool IsSignedIn();
/// The whole record, read-only, for code that hands it on whole; read a topic's face otherwise. None before signing
/// in.
Ref<const UserResponse> Data();

const PlayerNotifications& Notifications();
/// The topic that an update has just changed. Subscribers run inside the update.
Observable<PlayerTopic> OnChanged();
inline Observable<PlayerTopic> OnChanged(PlayerTopic topic) {
  return OnChanged().Where([topic](PlayerTopic changed) { return changed == topic; });
}
/// Whether the id is the signed-in player's.
bool IsMe(std::int64_t userId);

inline OS GetOS() { return ClientOS; }

/// A list's number and its new name.
Observable<std::pair<int, std::string>> OnUpdateMusicFavoriteDeckName();

/// False for what the player already has and cannot hold twice.
bool CanGetReward(RewardCategory category, int id);
inline bool CanGetReward(Ref<Reward> reward) { return CanGetReward(reward->Category, reward->Id); }

}  // namespace Player
}  // namespace Game
