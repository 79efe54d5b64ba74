#include "game/app/save_data/dj_simulator_save_data.h"

#include "engine/audio/audio.h"
#include "engine/serialization/record_definition.h"

namespace Game {

DEFINE_RECORD(DJSimulatorStart);
DEFINE_RECORD(DJSimulatorSaveData);

void DJSimulatorSaveData::AddMusicId(int musicId) {
  _playMusicIds.Add(musicId);
  Save();
}

void DJSimulatorSaveData::Reset() {
  PlayId = 0;
  _playMusicIds.Clear();
  IsRehearsal = false;
  Start = nullptr;
  Save();
}

void DJSimulatorSaveData::ApplyVolumes() const {
  for (int category = 0; const float volume : Volumes.Take(SoundCategoryCount))
    Audio::SetCategoryVolume(category++, volume);
}

}  // namespace Game
