#pragma once

#include <cstdint>

#include "game/app/links/destination.h"

namespace Shared {
struct Club;
struct DJBoothMedley;
struct Deck;
struct UserClubResponse;
struct UserProfile;
}  // namespace Shared

namespace Game {

class LiveResultData;

/// How a club's medley comes to be played.
enum class BoothMedleyPlay {
  /// From the owner's booth.
  Booth,
  /// From the owner's booth, opened on the set list that the owner shares.
  SharedSetList,
  /// Straight from a visit's pick, without going through the club.
  Visit,
  /// By its owner, from the list where the medleys are edited.
  Editing,
};

/// Clubs, their items, stages, booths and medleys. Each destination's feature gives it its route; see destination.h.
namespace Routes {

/// A club item at its highest level and variant, as a reward shows it.
inline const Destination<int> ClubItemPreview{"popup:ClubItemDetailPopUp"};
/// The club items that a deck's cards bring into a live, with their effects, and the way to raise them.
inline const Destination<Ref<Deck>> ClubEffectCheck{"popup:ClubItemListPopUp/effects"};
/// The same for a deck of a mode of its own, whose chosen club items are given by spot id.
inline const Destination<Map<int, int>> ClubEffectItems{"popup:ClubItemListPopUp/items"};
/// Saves the songs of a medley just played into one of the player's booth medleys.
inline const Destination<Array<int>> SaveMedley{"popup:MedleyEditListPopup/save"};
/// After a live at another player's booth, a log for that booth's guest book; it ends when the popup closes.
inline const Destination<Ref<LiveResultData>> SubmitScoreLog{"popup:SubmitScoreLogPopUp"};
/// The difficulties of a club's medley, on the way to its live: the club, the medley, and how it is played.
inline const Destination<Ref<UserClubResponse>, Ref<DJBoothMedley>, BoothMedleyPlay> PlayBoothMedley{
    "scene:MedleyDifficultySelect/booth"};
/// What stands on another player's stage: the owner, and the club.
inline const Destination<Ref<Shared::UserProfile>, Ref<Shared::Club>> PlacedClubItems{"popup:ClubItemListPopUp/placed"};
/// The owner's club (0: the player's own), and whether it opens on the set list that the owner shares.
inline const Destination<int64_t, bool> Club{"scene:Club"};
/// The likes that the player gave and got; it ends when the list closes.
inline const Destination<> LikeList{"popup:LikeListPopUp"};
/// A club to visit, a friend's or anyone's; with true, straight to the chosen club's medley.
inline const Destination<bool> ClubVisit{"popup:ClubVisitPopup"};

}  // namespace Routes
}  // namespace Game
