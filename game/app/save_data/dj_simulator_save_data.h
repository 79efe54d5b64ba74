#pragma once

#include "game/app/settings/option.h"
#include "shared/enums/music_enums.h"

namespace Game {

/// What the device keeps of the DJ simulator: the open run, and how the player has set up the booth.
class DJSimulatorSaveData : public SaveData<DJSimulatorSaveData> {
 public:
  static Ref<DJSimulatorSaveData> Current() { return Cached(); }

  /// The songs of the open run, in play order.
  Array<int> PlayMusicIds() const { return _playMusicIds; }
  /// Also saves.
  void AddMusicId(int musicId);
  /// Closes the run and saves. The booth's set-up stays.
  void Reset();
  void ApplyVolumes() const;

  /// 0 while no run is open.
  int64_t PlayId = 0;
  /// The effect button at each place of the panel.
  Array<int> ButtonIndices;
  bool IsRehearsal = false;
  /// By `SoundCategory`.
  Array<float> Volumes = Array<float>::Repeat(Option::DefaultVolume, 9);
  ChartSectionType MixSection = ChartSectionType::DJSimulator;
  bool IsShowCutinTopMost = false;

  RECORD(DJSimulatorSaveData, _playMusicIds, PlayId, ButtonIndices, IsRehearsal, Volumes, MixSection,
         IsShowCutinTopMost);

 private:
  Array<int> _playMusicIds;
};

}  // namespace Game
