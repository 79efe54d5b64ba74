#pragma once

#include "game/app/player_topics.h"
#include "shared/enums/music_enums.h"

namespace Game {

class ChartModel;

/// Songs and their movies, the records of their charts, the favourite lists and the tap sounds.
class PlayerSongs : public PlayerRecordFace {
 public:
  using PlayerRecordFace::PlayerRecordFace;

  const Set<int>& Musics() const { return Record().Musics(); }
  /// By chart id.
  const Map<int, Ref<ClearInfo>>& ClearInfos() const { return Record().ChartClearInfos; }
  /// The record of a chart, or none before its first clear.
  Ref<ClearInfo> FindClearInfo(int chartId) const { return ClearInfos().GetValueOrDefault(chartId); }
  /// By list number.
  const Map<int, Ref<MusicFavoriteDeck>>& FavoriteDecks() const { return Record().MusicFavoriteDecks; }
  /// The sound chosen for each category.
  const Map<LiveSECategory, int>& LiveSEs() const { return Record().LiveSEs; }
  const Set<int>& OwnedLiveSEPacks() const { return Record().OwnedLiveSEPacks(); }

  /// Whether the player may play the song, which most songs allow without being bought.
  bool IsOwnedMusic(const Ref<MusicMaster>& music) const;
  bool HasMovie(int musicId) const;
  Map<ChartDifficulty, Ref<ChartModel>> GetAllDifficultyChartModels(int musicId) const;
  int GetLegacyMusicHighScoreRating(int musicId) const;
  int GetNewMusicHighScoreRating(int musicId) const;
  bool IsFavorite(int deckId, int musicId) const;
  bool IsFavorite(int musicId) const;
};

namespace Player {
/// The signed-in player's songs.
PlayerSongs Songs();
}  // namespace Player

}  // namespace Game
