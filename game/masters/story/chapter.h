#pragma once

#include "game/masters/master.h"
#include "shared/enums/episode_enums.h"

namespace Game {

/// A row that a chapter list can show: a chapter of a unit, event or character story, or a card.
struct IChapterSelectableEpisodeMaster {
  virtual int GetId() const = 0;
  virtual EpisodeCategory GetCategory() const = 0;
  virtual int GetBackgroundId() const = 0;
  virtual int GetChapterNumber() const = 0;
  virtual bool IsFirstChapter() const = 0;
  /// The label, such as "第3話".
  virtual std::string GetTextChapterNumber() const = 0;

  /// The episode of the same category and id. Throws when there is none.
  Ref<EpisodeMaster> GetEpisode() const;
  /// Whether the player can read the chapter now.
  bool IsAvailable(int eventPoint = 0) const;

 protected:
  ~IChapterSelectableEpisodeMaster() = default;
};

/// Whether any of the chapters can be read and has not been.
bool HasNewEpisode(const Array<Ref<IChapterSelectableEpisodeMaster>>& chapters, int eventPoint = 0);

/// One entry of a chapter list.
struct ChapterSelectableEpisode : RefCounted {
  ChapterSelectableEpisode(Ref<IChapterSelectableEpisodeMaster> master, EpisodeStatus status)
      : Master(std::move(master)), Status(status) {}

  Ref<Episode> ToEpisode() const;

  Ref<IChapterSelectableEpisodeMaster> Master;
  EpisodeStatus Status;
};

/// The chapters of one story, by number.
struct ChapterList {
  Array<Ref<ChapterSelectableEpisode>> Shown;
  Array<Ref<ChapterSelectableEpisode>> All;
};

}  // namespace Game
