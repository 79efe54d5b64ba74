#pragma once

#include "content/music/score/score.h"
#include "shared/objects/chart_data.h"

namespace Content {

/// A playable song: a file of music/songs/ with the charts that follow from it.
struct Song {
  static std::vector<Song> ReadAll(const Catalog& catalog);

  int Id = 0;
  /// The file as it is written.
  Json Source;
  Content::Score Score;
  /// From Easy to Expert.
  std::vector<Engine::Ref<Shared::ChartData>> Charts;

  /// Difficulties count from 1.
  int ChartId(int difficulty) const { return Id * 10 + difficulty; }
};

/// The song's cue sheet, locked with its key: cue 0 is the song and cue 1 its preview.
Recipe SongSheet(const Catalog& catalog, const Song& song);

/// Adds the rows of the songs, their charts and their parts in medleys.
void AddSongRows(Catalog& catalog, const std::vector<Song>& songs);

}  // namespace Content
