#pragma once

#include "engine/core/set.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// The songs that are no longer news to the player.
class NewReleaseSaveData : public SaveData<NewReleaseSaveData> {
 public:
  Set<int> CheckedLoginMusicIDs = Set<int>::Empty();
  RECORD(NewReleaseSaveData, Renamed(CheckedLoginMusicIDs, "_checkedLoginMusicIDs"));

  static Array<Ref<MusicMaster>> ValidMusicMasters();
  /// The songs to announce. To a new device nothing is news: it notes the whole catalogue instead.
  Array<Ref<MusicMaster>> GetNeedLoginPerformanceList();
  /// Also saves.
  void MarkAsChecked(const Array<Ref<MusicMaster>>& songs);

  /// Forgets the songs that are gone, so that one which returns is new again.
  void OnAfterDeserialize();
};

}  // namespace Game
