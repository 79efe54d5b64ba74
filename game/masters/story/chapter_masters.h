/*
 * Gives unit, character and event chapters one shared interface, so that code working through it
 * need not know which kind of story it holds. Each row answers from its own fields plus a fixed
 * category, and IChapterSelectableEpisodeMaster::GetEpisode joins that category with the Id to
 * find the EpisodeMaster row. A chapter's Id must therefore equal the Id of its episode within
 * that category.
 */
#pragma once

#include "game/masters/characters/unit_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/master.h"
#include "game/masters/story/chapter.h"
#include "shared/enums/episode_enums.h"

namespace Game {

/// One chapter of a unit's story.
struct UnitEpisodeMaster : MasterBase<int, UnitEpisodeMaster>, IChapterSelectableEpisodeMaster {
  int Id = 0;
  int BackgroundId = 0;
  int Season = 0;
  MASTER_REFERENCE(UnitMaster, Unit);
  int ChapterNumber = 0;
  MASTER(UnitEpisodeMaster, (Id), Id, BackgroundId, Season, UnitPrimaryKey, ChapterNumber);

  using MasterBase::GetList;
  // Declaring this overload would hide the base's GetList, so the using-declaration above keeps
  // both callable.
  static Array<Ref<UnitEpisodeMaster>> GetList(int season, int unitId);

  int GetId() const override { return Id; }
  // Half of the episode key: Id 7 here leads to episode {Unit, 7}, while Id 7 in an event row
  // leads to {Event, 7}.
  EpisodeCategory GetCategory() const override { return EpisodeCategory::Unit; }
  int GetBackgroundId() const override { return BackgroundId; }
  int GetChapterNumber() const override { return ChapterNumber; }
  bool IsFirstChapter() const override { return ChapterNumber == 1; }
  std::string GetTextChapterNumber() const override;
};

/// One chapter of a character's story; chapter 0 is the prologue.
struct CharacterEpisodeMaster : MasterBase<int, CharacterEpisodeMaster>, IChapterSelectableEpisodeMaster {
  int Id = 0;
  int BackgroundId = 0;
  int CharacterId = 0;
  int ChapterNumber = 0;
  MASTER(CharacterEpisodeMaster, (Id), Id, BackgroundId, CharacterId, ChapterNumber);

  /// The chapters whose episodes are in term.
  static Array<Ref<CharacterEpisodeMaster>> GetValidList();
  using MasterBase::GetList;
  static Array<Ref<CharacterEpisodeMaster>> GetList(const Array<int>& idHistories);

  int GetId() const override { return Id; }
  EpisodeCategory GetCategory() const override { return EpisodeCategory::Character; }
  int GetBackgroundId() const override { return BackgroundId; }
  int GetChapterNumber() const override { return ChapterNumber; }
  // Character stories count from 0, so chapter 1 is already past the first here, while unit and
  // event stories return true for 1.
  bool IsFirstChapter() const override { return ChapterNumber == 0; }
  std::string GetTextChapterNumber() const override;
};

/// One chapter of an event's story.
struct EventEpisodeMaster : MasterBase<int, EventEpisodeMaster>, IChapterSelectableEpisodeMaster {
  int Id = 0;
  int BackgroundId = 0;
  MASTER_REFERENCE(EventMaster, Event);
  int ChapterNumber = 0;
  MASTER(EventEpisodeMaster, (Id), Id, BackgroundId, EventPrimaryKey, ChapterNumber);

  int GetId() const override { return Id; }
  EpisodeCategory GetCategory() const override { return EpisodeCategory::Event; }
  int GetBackgroundId() const override { return BackgroundId; }
  int GetChapterNumber() const override { return ChapterNumber; }
  bool IsFirstChapter() const override { return ChapterNumber == 1; }
  std::string GetTextChapterNumber() const override;
};

}  // namespace Game
