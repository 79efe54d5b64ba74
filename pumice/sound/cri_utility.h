#pragma once

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "engine/audio/cue_sheet.h"
#include "engine/audio/playback.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Finds cue sheets and waits for sounds.
class CriUtility {
 public:
  /// The sheet registered under `name`; else the downloaded file, or failing that the built-in one, is registered and
  /// given `key`. Empty when it cannot be read.
  static Ref<CueSheet> GetOrAddAcb(const std::string& name, uint64_t key = 0);
  /// The same, with the file read and unlocked on a worker. A downloaded file that cannot be read is fetched again,
  /// once; then it throws `DamagedDownloadError`.
  static Task<Ref<CueSheet>> GetOrAddAcbAsync(std::string name, uint64_t key = 0);

  static bool IsFinished(const Playback& playback) { return playback.IsRemoved(); }
  static Task<> WaitFinishedAsync(Playback playback, CancellationToken token = {});
};

}  // namespace Pumice
