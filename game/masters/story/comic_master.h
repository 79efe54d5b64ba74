/*
 * Describes a comic as a table row keyed by Id, with the start and end of its term.
 */
#pragma once

#include "game/masters/master.h"

namespace Game {

/// One comic.
struct ComicMaster : MasterBase<int, ComicMaster>, ITermMaster<ComicMaster> {
  int Id = 0;
  NullableString Title;
  NullableString EpisodeNumber;
  DateTime StartDate;
  DateTime EndDate;
  MASTER(ComicMaster, (Id), Id, Title, EpisodeNumber, StartDate, EndDate);
};

}  // namespace Game
