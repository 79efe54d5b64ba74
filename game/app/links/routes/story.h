#pragma once

#include "game/app/links/destination.h"
#include "game/masters/fwd.h"

namespace Shared {
struct Episode;
}  // namespace Shared

namespace Game {

class LiveStartInfo;

/// The stories, their chapters and episodes, and the comics. Each destination's feature gives it its route; see
/// destination.h.
namespace Routes {

inline const Destination<> StoryTop{"scene:StoryTop"};
/// Plays a story episode at once, without asking, and marks it read.
inline const Destination<Ref<Episode>> PlayEpisode{"story:PlayEpisode"};
/// Asks whether to read the episodes, then plays them one after another; whether they were played. With the second
/// argument, their reading is not reported to the server, as for an episode that the player has read already.
inline const Question<bool(Array<Ref<Episode>>, bool)> ReadEpisodes{"story:ReadEpisodes"};
/// After a live, as the player goes home: a short story of the deck's members, if one fits, which leads home by itself
/// once it ends and cancels the caller.
inline const Destination<int> LiveResultStory{"story:LiveResultStory"};
/// Who appears, by character id, unit by unit; repeats and characters unknown are left out.
inline const Destination<Array<int>> EpisodeCharacters{"popup:EpisodeCharacterPopup"};
/// Tells of unit chapters that have just become readable; cancelled when the player goes to read them.
inline const Destination<Array<Ref<EpisodeMaster>>> EpisodeUnlock{"popup:EpisodeUnlockPopup"};
/// The fixed deck of a story's live, for the song chosen.
inline const Destination<Ref<LiveStartInfo>> StoryLiveDeckSelect{"scene:ADVLiveDeckSelect"};
inline const Destination<> ChapterSelect{"scene:ChapterSelect"};
/// A unit's chapters of one season: the season, the unit.
inline const Destination<int, int> UnitChapterSelect{"scene:ChapterSelect/unit"};
/// An event's chapters, judged at the player's points in it.
inline const Destination<Ref<EventMaster>, int> EventChapterSelect{"scene:ChapterSelect/event"};
inline const Destination<> CharacterChapterSelect{"scene:CharacterChapterSelect"};
inline const Destination<> ComicTop{"scene:ComicTop"};
inline const Destination<> EpisodeCharacterSelect{"scene:EpisodeCharacterSelect"};
inline const Destination<> EventStorySelect{"scene:EventStorySelect"};
inline const Destination<> StorySelect{"scene:StorySelect"};
/// The units' stories of one season.
inline const Destination<int> UnitStorySelect{"scene:StorySelect/season"};

}  // namespace Routes
}  // namespace Game
