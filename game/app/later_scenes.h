#pragma once

#include <array>
#include <string_view>

#include "game/ui/popup/not_yet_available.h"

namespace Engine {
class Type;
}

namespace Game {

/// A scene of a feature that is not there yet, which code already goes back to or asks about. It has no class to
/// name, so it is declared here once, by name and with the feature it waits for. When that feature lands and drops its
/// `Upcoming` value this list stops compiling, and each use turns into `TypeOf<ItsPresenter>()`. Scenes that exist
/// are always named by type, never by text.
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

inline constexpr LaterScene ChapterSelect{"ChapterSelectPresenter", Upcoming::Story};
inline constexpr LaterScene Club{"ClubPresenter", Upcoming::Club};
inline constexpr LaterScene EventTop{"EventTopPresenter", Upcoming::Event};
inline constexpr LaterScene GrowthMap{"EventGrowthMapPresenter", Upcoming::GrowthEvent};
inline constexpr LaterScene MissionTop{"MissionTopPresenter", Upcoming::Missions};
inline constexpr LaterScene MultiDifficultySelect{"MultiDifficultySelectPresenterBase", Upcoming::Multi};
inline constexpr LaterScene MultiRoomSelect{"MultiRoomSelectPresenter", Upcoming::Multi};
inline constexpr LaterScene PrivateRoom{"PrivateMultiMatchingPresenter", Upcoming::Multi};
inline constexpr LaterScene RaidBossSelect{"RaidBossSelectPresenter", Upcoming::RaidEvent};
inline constexpr LaterScene RaidSpecialBossSelect{"RaidSpecialBossSelectPresenter", Upcoming::RaidEvent};
inline constexpr LaterScene TownMap{"MapPresenter", Upcoming::TownMap};

inline constexpr std::array All{ChapterSelect,   Club,
                                EventTop,        GrowthMap,
                                MissionTop,      MultiDifficultySelect,
                                MultiRoomSelect, PrivateRoom,
                                RaidBossSelect,  RaidSpecialBossSelect,
                                TownMap};

}  // namespace LaterScenes
}  // namespace Game
