#include "pumice/sound/cri_utility.h"

#include "engine/async/waits.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/folders.h"
#include "pumice/config.h"

namespace Pumice::Sound {

Ref<CueSheet> CriUtility::GetOrAddAcb(const std::string& name, uint64_t key) {
  if (auto registered = Audio::GetCueSheet(name)) return registered;
  if (!IsSafeRelativePath(name)) {
    Log::Warning("Refused the cue sheet name " + name);
    return nullptr;
  }

  const std::string relativePath = Config::Instance().SoundFilePath + "/" + name + ".acb";
  const std::string downloadedPath = Folders::PersistentData() + "/" + relativePath;
  try {
    const auto sheet = Audio::AddCueSheet(name, FileExists(downloadedPath) ? downloadedPath : relativePath);
    if (key != 0) sheet->SetKey(key);
    return sheet;
  } catch (const Error& error) {
    Log::Warning("Cannot open the cue sheet " + name + ": " + error.what());
    return nullptr;
  }
}

Task<> CriUtility::WaitFinishedAsync(Playback playback, CancellationToken token) {
  return WaitUntil([playback] { return IsFinished(playback); }, token);
}

}  // namespace Pumice::Sound
