#pragma once

#include "game/masters/events/rave_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_rave_texts.h"
#include "game/ui/sort_filter/sort_filter_items.h"
#include "shared/services/event_rave_service.h"

namespace Game {

/// A shift's song hints: the songs hinted for each trend group.
using MusicHintIds = Map<int, Array<int>>;

/// Whether the hints name the song for that trend group; a group without hints names none.
inline bool IsHinted(const MusicHintIds& hints, int groupId, int musicId) {
  const Array<int>* songs = hints.Find(groupId);
  return songs && songs->Contains(musicId);
}

/// Whether the song belongs to that trend group as far as the player knows: the recording found it out, or the
/// shift's hints name it.
inline bool IsIdentifiedTrend(const EventRaveRecordingLive* recording, const MusicHintIds& nowHints, int groupId,
                              int musicId) {
  return (recording && recording->TrendGroupIds.Contains(groupId)) || IsHinted(nowHints, groupId, musicId);
}

/// What the rave's song lists filter by trend: the songs in trend now and the hints of this shift and the next. The
/// filters read it as they run, so that hints that come later count from the next refresh on.
struct RaveTrendFilterSource : RefCounted {
  Array<int> TrendMusicIds;
  MusicHintIds NowMusicHintIds;
  MusicHintIds NextMusicHintIds;
};

/// The groups "トレンド", "次回ヒント曲" and "見つけたトレンド曲", in that order, over elements of which `musicId` tells the
/// song and `recording` its recording, or null.
template <class T, class MusicId, class Recording>
Array<FilterGroup<T>> RaveTrendFilterGroups(Ref<RaveTrendFilterSource> source, MusicId musicId,
                                            Recording recording) {
  FilterGroup<T> trend = {{std::string(GameText::FilterTrendMusicOnly), [=](const T& element) {
                             return source->TrendMusicIds.Contains(musicId(element));
                           }}};
  FilterGroup<T> next;
  FilterGroup<T> identified;
  for (const auto& group : EventRaveMusicTrendGroupMaster::GetList()) {
    const int groupId = group->Id;
    next.Add({std::string(group->Name),
              [=](const T& element) { return IsHinted(source->NextMusicHintIds, groupId, musicId(element)); }});
    identified.Add({std::string(group->Name), [=](const T& element) {
                      return IsIdentifiedTrend(recording(element), source->NowMusicHintIds, groupId, musicId(element));
                    }});
  }
  return {std::move(trend), std::move(next), std::move(identified)};
}

}  // namespace Game
