/*
 * Links chapters to their episodes through the pair of category and id, and builds the image
 * paths.
 */
#include "game/masters/story/episode_master.h"

#include "engine/core/format.h"
#include "shared/objects/episode.h"

namespace Game {

Ref<EpisodeMaster> IChapterSelectableEpisodeMaster::GetEpisode() const {
  return EpisodeMaster::Get({GetCategory(), GetId()});
}

Ref<Episode> ChapterSelectableEpisode::ToEpisode() const {
  return Episode::Create(Master->GetCategory(), Master->GetId(), Status);
}

std::string EpisodeMaster::GetChapterBackgroundImagePath(int id) {
  return Format("adv/ondemand/background/bg_chapter_{0:00000}.jpg", id);
}

std::string EpisodeMaster::GetPreviewImagePath() const {
  // The id is padded to nine digits: category 2 with id 15 gives preview_2000000015.jpg.
  return Format("adv/ondemand/preview/preview_{0}{1:000000000}.jpg", ToInt(Category), Id);
}

}  // namespace Game
