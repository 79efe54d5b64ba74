/*
 * Selects unit and character chapters from the master tables and words the chapter labels, with
 * one numbered format for unit and event chapters and another for character chapters.
 */
#include "game/masters/story/chapter_masters.h"

#include "game/masters/story/episode_master.h"

#include "game/masters/text/defined_game_text_type.h"

namespace Game {

Array<Ref<UnitEpisodeMaster>> UnitEpisodeMaster::GetList(int season, int unitId) {
  return Where([&](const auto& chapter) { return chapter->Season == season && chapter->UnitPrimaryKey == unitId; });
}

std::string UnitEpisodeMaster::GetTextChapterNumber() const {
  return GameText::ChapterNumber.Format(ChapterNumber);
}

Array<Ref<CharacterEpisodeMaster>> CharacterEpisodeMaster::GetValidList() {
  // GetEpisode throws when there is no match, so every character chapter needs its episode row.
  return Where([](const auto& chapter) { return chapter->GetEpisode()->IsValidTerm(); });
}

Array<Ref<CharacterEpisodeMaster>> CharacterEpisodeMaster::GetList(const Array<int>& idHistories) {
  // Starts from the valid chapters, so those out of term are left out even when the character
  // matches.
  return GetValidList().Where([&](const auto& chapter) { return idHistories.Contains(chapter->CharacterId); });
}

std::string CharacterEpisodeMaster::GetTextChapterNumber() const {
  if (IsFirstChapter()) return GameText::Prologue;
  return GameText::EpisodeNumber.Format(ChapterNumber);
}

std::string EventEpisodeMaster::GetTextChapterNumber() const {
  return GameText::ChapterNumber.Format(ChapterNumber);
}

}  // namespace Game
