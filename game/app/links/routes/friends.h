#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/app/links/destination.h"
#include "game/masters/fwd.h"
#include "shared/objects/user_profile.h"

namespace Shared {
struct Episode;
}  // namespace Shared

namespace Game {

/// Friends, profiles, comments and the player's items. Each destination's feature gives it its route; see
/// destination.h.
namespace Routes {

/// Lets the player pick a friend, or a player found by id, to give the song to: the pick runs the first callback with
/// that player's id, and opening a row's profile the second. Friends who own the song already cannot be picked.
inline const Destination<Ref<MusicMaster>, std::function<Task<>(std::int64_t)>, std::function<void()>>
    GiftReceiverSelect{"popup:FriendSelectPopup"};
/// An episode's comment board, and the episodes that its read button plays.
inline const Destination<Ref<EpisodeMaster>, Array<Ref<Episode>>> ContentsReview{"scene:ContentsReviewMain"};
inline const Destination<> FriendList{"scene:FriendList"};
/// Sends that player a friend request and says how it went: the relation that now holds, or none when nothing changed.
inline const Question<std::optional<Shared::FriendStatus>(int64_t)> RequestFriend{"friends:Request"};
/// The player's items.
inline const Destination<> StockList{"scene:StockList"};
/// The player whose profile it is (0: the signed-in one).
inline const Destination<int64_t> UserProfile{"scene:UserProfile"};

}  // namespace Routes
}  // namespace Game
