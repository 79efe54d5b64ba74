#pragma once

#include <cstdint>
#include <string>

#include "game/app/links/route.h"

namespace Game {

/// The scenes and popups that one feature opens, asks about or goes back to in another, with what it hands over.
/// Each is declared once, here; the feature that owns it gives it a route beside its presenter, and a feature that is
/// still to come has a later route in later_routes.cpp, which says 準備中です。. When that feature lands, it replaces
/// the later route with its own, and `Routes.EachIsDeclaredOnce` fails until it does.
namespace Routes {

// Scenes that are there.
inline const Destination<> Home{"scene:Home"};
inline const Destination<> Title{"scene:Title"};
inline const Destination<> LiveModeSelect{"scene:LiveModeSelect"};
inline const Destination<> CardTop{"scene:CardTop"};
inline const Destination<> DeckEdit{"scene:DeckEdit"};
inline const Destination<> SingleMusicSelect{"scene:SingleMusicSelect"};

// Popups that are there.
inline const Destination<> ObtainableDiamondCheck{"popup:ObtainableDiamondCheckPopup"};

// Scenes still to come.
inline const Destination<> ChampionshipTop{"scene:ChampionshipTop"};
inline const Destination<> ChapterSelect{"scene:ChapterSelect"};
inline const Destination<> CharacterChapterSelect{"scene:CharacterChapterSelect"};
inline const Destination<> CharacterSelect{"scene:CharacterSelect"};
/// The owner's club (0: the player's own), and whether it opens on the set list that the owner shares.
inline const Destination<int64_t, bool> Club{"scene:Club"};
inline const Destination<> ComicTop{"scene:ComicTop"};
inline const Destination<> DiamondShop{"scene:DiamondShop"};
inline const Destination<> DJSimulatorDeckSelect{"scene:DJSimulatorDeckSelect"};
inline const Destination<> EpisodeCharacterSelect{"scene:EpisodeCharacterSelect"};
inline const Destination<> EventStorySelect{"scene:EventStorySelect"};
inline const Destination<> EventTop{"scene:EventTop"};
inline const Destination<> ExchangeShopList{"scene:ExchangeShopList"};
inline const Destination<> ExchangeShopTop{"scene:ExchangeShopTop"};
inline const Destination<> FriendList{"scene:FriendList"};
inline const Destination<> GachaTop{"scene:GachaTop"};
inline const Destination<> GradeDeckSelect{"scene:GradeDeckSelect"};
inline const Destination<> GrowthMap{"scene:EventGrowthMap"};
inline const Destination<> MissionTop{"scene:MissionTop"};
/// The base of the multi-live difficulty selections, which no link names.
inline const Destination<> MultiDifficultySelect{"scene:MultiDifficultySelect"};
inline const Destination<> MultiRoomSelect{"scene:MultiRoomSelect"};
inline const Destination<> MusicShop{"scene:MusicShop"};
/// The room's key.
inline const Destination<std::string> PrivateRoom{"scene:PrivateMultiMatching"};
inline const Destination<> QuestMap{"scene:QuestMap"};
inline const Destination<> RaidBossSelect{"scene:RaidBossSelect"};
inline const Destination<> RaidSpecialBossSelect{"scene:RaidSpecialBossSelect"};
inline const Destination<> StorySelect{"scene:StorySelect"};
inline const Destination<> TowerSelect{"scene:TowerSelect"};
inline const Destination<> TowerStageSelect{"scene:TowerStageSelect"};
inline const Destination<> TownMap{"scene:Map"};
/// The player whose profile it is (0: the signed-in one).
inline const Destination<int64_t> UserProfile{"scene:UserProfile"};

}  // namespace Routes
}  // namespace Game
