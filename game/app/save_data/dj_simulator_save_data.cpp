#include "game/app/save_data/dj_simulator_save_data.h"

#include "engine/audio/audio.h"
#include "engine/serialization/record_definition.h"

namespace Game {

DEFINE_RECORD(DJSimulatorStart);
DEFINE_RECORD(DJSimulatorSaveData);

// Both note what has come to pass, which a disk that refuses them must not stop: the mix plays on, or its results show,
// and the record lands once the disk takes writes. A run that a game killed before then leaves open on the device is
// reported at the next run's start and dropped when the server has closed it.
void DJSimulatorSaveData::AddMusicId(int musicId) {
  _playMusicIds.Add(musicId);
  SaveDataWrite().Save(*this).CommitOrLater();
}

void DJSimulatorSaveData::Reset() {
  PlayId = 0;
  _playMusicIds.Clear();
  IsRehearsal = false;
  Start = nullptr;
  SaveDataWrite().Save(*this).CommitOrLater();
}

void DJSimulatorSaveData::ApplyVolumes() const {
  for (int category = 0; const float volume : Volumes.Take(SoundCategoryCount))
    Audio::SetCategoryVolume(category++, volume);
}

}  // namespace Game
