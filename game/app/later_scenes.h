#pragma once

#include <array>
#include <string_view>

#include "game/ui/popup/not_yet_available.h"

namespace Engine {
class Type;
}

namespace Game {

/// A scene of a feature that is not there yet, which code already goes back to or asks about, or which a link may
/// name. It has no class to name, so it is declared here once, by name and with the feature it waits for. When that
/// feature lands and drops its `Upcoming` value this list stops compiling, and each use turns into
/// `TypeOf<ItsPresenter>()`. Scenes that exist are always named by type, never by text.
struct LaterScene {
  std::string_view Name;
  Upcoming Feature;

  /// The registered class, once there is one.
  const Type* Find() const;
  /// Whether `type` is this scene or derives from it.
  bool IsOf(const Type& type) const;
  /// Whether the presenter on screen is this scene.
  bool IsCurrent() const;
};

namespace LaterScenes {

inline constexpr LaterScene ChampionshipTop{"ChampionshipTopPresenter", Upcoming::Championship};
inline constexpr LaterScene ChapterSelect{"ChapterSelectPresenter", Upcoming::Story};
inline constexpr LaterScene CharacterChapterSelect{"CharacterChapterSelectPresenter", Upcoming::Character};
inline constexpr LaterScene CharacterSelect{"CharacterSelectPresenter", Upcoming::Character};
inline constexpr LaterScene Club{"ClubPresenter", Upcoming::Club};
inline constexpr LaterScene ComicTop{"ComicTopPresenter", Upcoming::Comic};
inline constexpr LaterScene DiamondShop{"DiamondShopPresenter", Upcoming::Shop};
inline constexpr LaterScene DJSimulatorDeckSelect{"DJSimulatorDeckSelectPresenter", Upcoming::Club};
inline constexpr LaterScene EpisodeCharacterSelect{"EpisodeCharacterSelectPresenter", Upcoming::Story};
inline constexpr LaterScene EventStorySelect{"EventStorySelectPresenter", Upcoming::Story};
inline constexpr LaterScene EventTop{"EventTopPresenter", Upcoming::Event};
inline constexpr LaterScene ExchangeShopList{"ExchangeShopListPresenter", Upcoming::ExchangeShop};
inline constexpr LaterScene ExchangeShopTop{"ExchangeShopTopPresenter", Upcoming::ExchangeShop};
inline constexpr LaterScene FriendList{"FriendListPresenter", Upcoming::Friends};
inline constexpr LaterScene GachaTop{"GachaTopPresenter", Upcoming::Gacha};
inline constexpr LaterScene GradeDeckSelect{"GradeDeckSelectPresenter", Upcoming::Grade};
inline constexpr LaterScene GrowthMap{"EventGrowthMapPresenter", Upcoming::GrowthEvent};
inline constexpr LaterScene MissionTop{"MissionTopPresenter", Upcoming::Missions};
inline constexpr LaterScene MultiDifficultySelect{"MultiDifficultySelectPresenterBase", Upcoming::Multi};
inline constexpr LaterScene MultiRoomSelect{"MultiRoomSelectPresenter", Upcoming::Multi};
inline constexpr LaterScene MusicShop{"MusicShopPresenter", Upcoming::Shop};
inline constexpr LaterScene PrivateRoom{"PrivateMultiMatchingPresenter", Upcoming::Multi};
inline constexpr LaterScene QuestMap{"QuestMapPresenter", Upcoming::Quest};
inline constexpr LaterScene RaidBossSelect{"RaidBossSelectPresenter", Upcoming::RaidEvent};
inline constexpr LaterScene RaidSpecialBossSelect{"RaidSpecialBossSelectPresenter", Upcoming::RaidEvent};
inline constexpr LaterScene StorySelect{"StorySelectPresenter", Upcoming::Story};
inline constexpr LaterScene TowerSelect{"TowerSelectPresenter", Upcoming::Tower};
inline constexpr LaterScene TowerStageSelect{"TowerStageSelectPresenter", Upcoming::Tower};
inline constexpr LaterScene TownMap{"MapPresenter", Upcoming::TownMap};
inline constexpr LaterScene UserProfile{"UserProfilePresenter", Upcoming::Profile};

inline constexpr std::array All{ChampionshipTop,
                                ChapterSelect,
                                CharacterChapterSelect,
                                CharacterSelect,
                                Club,
                                ComicTop,
                                DiamondShop,
                                DJSimulatorDeckSelect,
                                EpisodeCharacterSelect,
                                EventStorySelect,
                                EventTop,
                                ExchangeShopList,
                                ExchangeShopTop,
                                FriendList,
                                GachaTop,
                                GradeDeckSelect,
                                GrowthMap,
                                MissionTop,
                                MultiDifficultySelect,
                                MultiRoomSelect,
                                MusicShop,
                                PrivateRoom,
                                QuestMap,
                                RaidBossSelect,
                                RaidSpecialBossSelect,
                                StorySelect,
                                TowerSelect,
                                TowerStageSelect,
                                TownMap,
                                UserProfile};

}  // namespace LaterScenes
}  // namespace Game
