#include "pumice/sound/cri_utility.h"

#include "engine/async/main_thread.h"
#include "engine/async/waits.h"
#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/folders.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"

namespace Pumice {

namespace {

std::string RelativePathOf(const std::string& name) { return Config::Instance().SoundFilePath + "/" + name + ".acb"; }

std::string DownloadedPathOf(const std::string& name) { return Folders::PersistentData() + "/" + RelativePathOf(name); }

/// The downloaded file of the sheet, or else the built-in one. Empty for a name that would lead out of their folder.
std::optional<std::string> PathOf(const std::string& name) {
  if (!IsSafeRelativePath(name)) {
    Log::Warning("Refused the cue sheet name " + name);
    return std::nullopt;
  }
  const std::string downloadedPath = DownloadedPathOf(name);
  return FileExists(downloadedPath) ? downloadedPath : RelativePathOf(name);
}

Ref<CueSheet> Read(const std::string& path, uint64_t key) {
  const auto sheet = Audio::ReadCueSheet(path);
  if (key != 0) sheet->SetKey(key);
  return sheet;
}

void WarnUnreadable(const std::string& name, const Error& error) {
  Log::Warning("Cannot open the cue sheet " + name + ": " + error.what());
}

}  // namespace

Ref<CueSheet> CriUtility::GetOrAddAcb(const std::string& name, uint64_t key) {
  if (auto registered = Audio::GetCueSheet(name)) return registered;
  const auto path = PathOf(name);
  if (!path) return nullptr;
  try {
    return Audio::AddCueSheet(name, Read(*path, key));
  } catch (const Error& error) {
    WarnUnreadable(name, error);
    return nullptr;
  }
}

Task<Ref<CueSheet>> CriUtility::GetOrAddAcbAsync(std::string name, uint64_t key) {
  if (auto registered = Audio::GetCueSheet(name)) co_return registered;
  Task<Ref<CueSheet>> read;
  for (bool isRetry = false;; isRetry = true) {
    const auto path = PathOf(name);
    if (!path) co_return nullptr;
    read = co_await RunOnWorker([path = *path, key] { return Read(path, key); }).Settled();
    const auto* error = read.FailureAs<Error>();
    if (!error) break;
    WarnUnreadable(name, *error);
    // A downloaded sheet that cannot be read, or that has gone from the device, is fetched again, once; a built-in one
    // is simply not heard.
    const auto& revisions = RevisionManager::Instance;
    if (!revisions) co_return nullptr;
    const bool isDownloaded = *path == DownloadedPathOf(name);
    if (!isDownloaded && !(revisions->HasServerList() &&
                           revisions->IsNotExistsDownloadedFileAndUpdateList(RelativePathOf(name)))) {
      co_return nullptr;
    }
    if (isRetry) throw DamagedDownloadError(RelativePathOf(name), error->what());
    if (isDownloaded) revisions->Forget(RelativePathOf(name));
    if (!co_await revisions->DownloadAsync(RelativePathOf(name))) co_return nullptr;
  }
  // Whoever registered the sheet meanwhile may already be playing it.
  if (auto registered = Audio::GetCueSheet(name); registered && registered->IsPlayable()) co_return registered;
  co_return Audio::AddCueSheet(name, read.Result());
}

Task<> CriUtility::WaitFinishedAsync(Playback playback, CancellationToken token) {
  return WaitUntil([playback] { return IsFinished(playback); }, token);
}

}  // namespace Pumice
