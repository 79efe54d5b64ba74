#pragma once

#include <string>

#include "game/app/settings/option.h"
#include "shared/enums/music_enums.h"

namespace Game {

/// The start that opened a run, which the server answers from its record when it is asked again with its token.
struct DJSimulatorStart : RefCounted {
  int VoltageUseCount = 0;
  int DeckId = 0;
  /// 0 for a free mix.
  int SetlistId = 0;
  std::string Token;
  RECORD(DJSimulatorStart, VoltageUseCount, DeckId, SetlistId, Token);
};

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
  /// The open run's start, for a finish refused under a play id that the start's answer had spoilt into another that
  /// reads as right. None in a record kept before starts kept theirs.
  Ref<DJSimulatorStart> Start;

  RECORD(DJSimulatorSaveData, _playMusicIds, PlayId, ButtonIndices, IsRehearsal, Volumes, MixSection,
         IsShowCutinTopMost, Start);

 private:
  Array<int> _playMusicIds;
};

}  // namespace Game
