/*
 * Decides which story chapters are open, unread or listed by setting each chapter's own terms
 * against the player's records. The chapter list is built in one pass in chapter order, as each
 * chapter's place in it depends on the status of the one before.
 */
#include "game/app/player_cards.h"
#include "game/app/player_episodes.h"
#include "game/masters/story/chapter.h"
#include "game/masters/story/episode_master.h"
#include "shared/objects/episode.h"

namespace Game {

namespace {

using Chapter = Ref<IChapterSelectableEpisodeMaster>;

// A card's chapter carries the card's id, so its state is read from the owned card; a card that
// the player lacks counts as nothing unread.
bool IsUnread(const Chapter& chapter) {
  if (chapter->GetCategory() != EpisodeCategory::Card)
    return !Player::Episodes().IsEpisodeRead(chapter->GetCategory(), chapter->GetId());

  const auto card = Player::Cards().Find(chapter->GetId());
  return card && card->GetEpisodeStatus() == EpisodeStatus::Unlocked;
}

EpisodeStatus StatusOf(const Chapter& chapter, int eventPoints) {
  const auto record = Player::Episodes().Find(chapter->GetCategory(), chapter->GetId());
  // A record outranks the terms, so a chapter keeps its recorded status even when its term has
  // ended.
  if (record) return record->Status;
  return chapter->IsAvailable(eventPoints) ? EpisodeStatus::Unlocked : EpisodeStatus::Locked;
}

}  // namespace

bool IChapterSelectableEpisodeMaster::IsAvailable(int eventPoint) const {
  const auto episode = GetEpisode();
  return episode->IsAvailable(eventPoint) && episode->IsValidTerm();
}

bool HasNewEpisode(const Array<Chapter>& chapters, int eventPoint) {
  return chapters.Any([&](const Chapter& chapter) { return chapter->IsAvailable(eventPoint) && IsUnread(chapter); });
}

ChapterList EpisodeMaster::GetEventEpisodes(const Array<Chapter>& chapters, int eventPoints) {
  ChapterList list;
  Chapter firstHidden;
  bool isReached = true;
  for (const Chapter& chapter : chapters.OrderBy([](const auto& row) { return row->GetChapterNumber(); })) {
    const auto entry = list.All.Add(New<ChapterSelectableEpisode>(chapter, StatusOf(chapter, eventPoints)));
    // A chapter is shown once the one before it is read. With read, unlocked, unlocked, the first
    // two are shown and the third becomes firstHidden.
    if (isReached && entry->Status != EpisodeStatus::Locked) {
      list.Shown.Add(entry);
    } else if (!firstHidden) {
      firstHidden = chapter;
    }
    isReached = entry->Status == EpisodeStatus::ReadCompleted;
  }
  // The teaser is a new entry marked Locked, whatever its status in `All`, so the third chapter
  // above stays Unlocked there.
  if (firstHidden) list.Shown.Add(New<ChapterSelectableEpisode>(firstHidden, EpisodeStatus::Locked));
  return list;
}

}  // namespace Game
