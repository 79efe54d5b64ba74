#pragma once

#include "game/masters/text/defined_game_text_type.h"

namespace Game::GameText {

/// The keys that only the stories show. A key that another feature shows too moves to defined_game_text_type.h.
// clang-format off
extern const DefinedGameTextType EpisodeUnlock, ReadEpisode, EventStorySelect, UnitStorySelect, StorySelect, ToStory,
    ReadPreviousEpisodes, ReadEpisodeConfirm, WithoutVoice, WithVoice, Calculating, DownloadSize, WithoutDownloading,
    WithoutVoiceSize, WithVoiceSize, QuorFesStorySelect, StoryUnlockDateFormat, PlayMoviePreviewConfirm, EpisodeBonus,
    ChaperUnlockDateTimeCondition, EpisodeCharacterPopupTitle, Chapter3StorySelect, EventStoryProgressMessage,
    UnlockAllEventStoryMessage, Chapter3StoryPrologue, Chapter3StorySideDawn, Chapter3StorySideRoots,
    Chapter3StoryFinale, Comic, ComicSelect, EpisodeUnreadable;
// clang-format on

}  // namespace Game::GameText
