#pragma once

#include "game/app/player_topics.h"

namespace Game {

/// The episodes that the player has unlocked or read.
class PlayerEpisodes : public PlayerRecordFace {
 public:
  using PlayerRecordFace::PlayerRecordFace;

  const Array<Ref<Episode>>& All() const { return Record().Episodes; }
  /// The player's record of an episode, or none.
  Ref<Episode> Find(EpisodeCategory category, int id) const { return Record().FindEpisode(category, id); }
  /// A record that has to be created is not added to the player's.
  Ref<Episode> GetOrCreateEpisode(EpisodeCategory category, int id, EpisodeStatus status = EpisodeStatus::Unlocked) const;
  bool IsEpisodeRead(EpisodeCategory category, int id) const;
};

namespace Player {
/// The signed-in player's episodes.
PlayerEpisodes Episodes();
}  // namespace Player

}  // namespace Game
