/*
 * Builds the key of an episode's comment board from the master tables. The key joins a category, a
 * subcategory and a target, and the last two are looked up by the episode's id in tables that its
 * category selects. A category without a case of its own is treated as a character episode, with
 * subcategory 0.
 */
#include "game/app/episode_board.h"

#include "game/masters/cards/card_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"

namespace Game {

using Shared::EpisodeCommentCategory;

Ref<Shared::EpisodeCommentCommonRequest> ContentsReviewHelper::GetEpisodeCommentCommonRequestData(
    const EpisodeMaster& episode) {
  const auto key = New<Shared::EpisodeCommentCommonRequest>();
  key->Category = CategoryToRequest(episode.Category);
  switch (episode.Category) {
    case EpisodeCategory::Unit:
      // The target is the unit itself, so the season is what keeps one unit's boards apart: two
      // episodes of the same unit and season give equal keys.
      key->SubCategory = UnitEpisodeMaster::Get(episode.Id)->Season;
      break;
    case EpisodeCategory::Event:
      key->SubCategory = ToInt(EventEpisodeMaster::Get(episode.Id)->Event()->EpisodeType);
      break;
    default:
      key->SubCategory = 0;
      break;
  }
  key->TargetId = GetTargetId(episode);
  return key;
}

int ContentsReviewHelper::GetTargetId(const EpisodeMaster& episode) {
  switch (episode.Category) {
    case EpisodeCategory::Unit:
      return UnitEpisodeMaster::Get(episode.Id)->Unit()->Id;
    case EpisodeCategory::Event:
      return EventEpisodeMaster::Get(episode.Id)->Event()->Id;
    case EpisodeCategory::Card:
      // A card's episode has the card's id.
      return CardMaster::Get(episode.Id)->Id;
    default:
      // Episodes of one character share a target, since the character's id is returned and not the
      // episode's.
      return CharacterEpisodeMaster::Get(episode.Id)->CharacterId;
  }
}

EpisodeCommentCategory ContentsReviewHelper::CategoryToRequest(EpisodeCategory category) {
  switch (category) {
    case EpisodeCategory::Unit: return EpisodeCommentCategory::UnitEpisode;
    case EpisodeCategory::Event: return EpisodeCommentCategory::EventEpisode;
    case EpisodeCategory::Card: return EpisodeCommentCategory::CardEpisode;
    default: return EpisodeCommentCategory::CharacterEpisode;
  }
}

}  // namespace Game
