#pragma once

#include <typeindex>

#include "engine/serialization/record.h"
#include "shared/enums/episode_enums.h"
#include "shared/fwd.h"

namespace Shared {

ENUM(EpisodeStatus, int, Locked = Displayed(0, "未解放"), Unlocked = Displayed(1, "未読"),
     ReadCompleted = Displayed(2, "既読"), HasNoEpisode = Displayed(3, "エピソードなし"));

/// The player's state of one story episode.
struct Episode : RefCounted {
  EpisodeCategory Category{};
  int Id = 0;
  EpisodeStatus Status{};
  RECORD(Episode, Category, Id, Status);

  /// The story command to run once the episode has been played, such as the move to a live.
  std::optional<std::type_index> GoToAfterCommandType;

  static Ref<Episode> Create(EpisodeCategory category, int id, EpisodeStatus status);

  std::string ScenarioResourceName() const;
  /// None when the table has no such episode.
  Ref<Game::EpisodeMaster> Master() const;
};

}  // namespace Shared
