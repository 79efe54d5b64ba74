#pragma once

#include "game/app/links/destination.h"

namespace Shared {
struct Information;
struct LiveResult;
struct UserProfile;
}  // namespace Shared

namespace Game {

/// Home, the title, the menu and the town. Each destination's feature gives it its route; see destination.h.
namespace Routes {

inline const Destination<> Home{"scene:Home"};
inline const Destination<> Title{"scene:Title"};
/// The present box, on what is still to be delivered.
inline const Destination<> PresentDeliveries{"popup:PresentListPopUp/deliveries"};
/// One notice of the news, which counts as read once shown.
inline const Destination<Ref<Shared::Information>> Information{"popup:InformationPopUp"};
/// The news: every notice, by its category.
inline const Destination<> InformationList{"popup:InformationListPopUp"};
/// What a live whose kept finish the server counted later brought, from its title, its results and when it was
/// prepared, as they would tell it; without results, that it was counted.
inline const Destination<std::string, Ref<Shared::LiveResult>, DateTime> CountedLive{"popup:CountedLivePopup"};
inline const Destination<> ObtainableDiamondCheck{"popup:ObtainableDiamondCheckPopup"};
inline const Destination<> OptionMenu{"popup:OptionMenuPopup"};
inline const Destination<> NameInput{"popup:NameInputPopup"};
/// The login campaigns' progress, from the menu; without any, says so.
inline const Destination<> LoginCampaigns{"scene:LoginCampaignBonus/menu"};
/// Tells of a song that has arrived, from the sender with a stamp (none: from the game); whether the player has left
/// for the sender's profile.
inline const Question<bool(int, Ref<Shared::UserProfile>, int)> ArrivedSong{"popup:MusicPresentInfoPopup"};
/// Tells of several songs from the game at once.
inline const Destination<Array<int>> ArrivedSongs{"popup:MusicsPresentInfoPopup"};
inline const Destination<> TownMap{"scene:Map"};
/// Whether the town has something new for the player, counted afresh: a live or a story may have opened scenes there.
inline const Question<bool()> TownHasNew{"town:HasNew"};
/// The town in place of home, which the player may leave only by its tabs and back button.
inline const Destination<> ForcedTownMap{"scene:Map/forced"};

}  // namespace Routes
}  // namespace Game
