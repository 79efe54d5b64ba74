/*
 * Starts a song and then, once a frame until the playback is removed, moves Time on from the audio
 * position. The cue's length, turned from milliseconds into seconds, serves NormalizedTime and
 * stays 0 for a cue that is not found.
 */
#include "pumice/sound/music_player.h"

#include "engine/async/waits.h"
#include "engine/core/numbers.h"
#include "pumice/sound/cri_utility.h"

namespace Pumice {

Task<> MusicPlayer::Play(std::string sheetName, int id, float startTime, uint64_t key) {
  Time = 0;
  const auto sheet = CriUtility::GetOrAddAcb(sheetName, key);
  const auto cue = sheet ? sheet->FindCue(id) : std::nullopt;
  _length = cue ? static_cast<float>(cue->Length) * 0.001f : 0;

  _player.SetCue(sheet, id);
  _player.SetStartTime(FloorToInt(startTime * 1000));
  _playback = _player.Start();
  do {
    co_await Yield(Phase::EarlyUpdate);
    OnUpdate();
  } while (!CriUtility::IsFinished(_playback));
}

float MusicPlayer::NormalizedTime() const { return _length > 0 ? std::clamp(Time / _length, 0.0f, 1.0f) : 0; }

void MusicPlayer::OnUpdate() {
  // With a Latency of 0.1, a reading of 1500 ms gives 1.4; a later one of 1450 would give 1.35, so
  // Time stays at 1.4.
  Time = std::max(Time, static_cast<float>(_playback.TimeSyncedWithAudio()) * 0.001f - Latency);
}

}  // namespace Pumice
