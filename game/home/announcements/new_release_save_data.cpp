/*
 * Remembers which songs the player has been told of and compares them with those that can be shown
 * now, so that the difference can be announced.
 */
#include "game/home/announcements/new_release_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"

namespace Game {

DEFINE_RECORD_AS(NewReleaseSaveData, "NewReleaseSaveData");

Array<Ref<MusicMaster>> NewReleaseSaveData::ValidMusicMasters() {
  return MusicMaster::Where([](const auto& song) { return MusicRules::CanShow(*song); });
}

Array<Ref<MusicMaster>> NewReleaseSaveData::GetNeedLoginPerformanceList() {
  const auto unseen =
      ValidMusicMasters().Where([&](const auto& song) { return !CheckedLoginMusicIDs.Contains(song->Id); });
  // With 1 and 2 noted and 1, 2 and 3 showable, song 3 is returned. With nothing noted, all three
  // are saved and none is returned.
  if (!CheckedLoginMusicIDs.IsEmpty()) return unseen;
  MarkAsChecked(unseen);
  return {};
}

void NewReleaseSaveData::MarkAsChecked(const Array<Ref<MusicMaster>>& songs) {
  for (const auto& song : songs) CheckedLoginMusicIDs.Add(song->Id);
  Save();
}

void NewReleaseSaveData::OnAfterDeserialize() {
  const auto validIds = ValidMusicMasters().Select([](const auto& song) { return song->Id; });
  CheckedLoginMusicIDs = validIds.Intersect(CheckedLoginMusicIDs.Items()).ToSet();
}

}  // namespace Game
