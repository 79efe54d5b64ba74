#include "pumice/asset_management/revision_manager.h"

#include <filesystem>

#include "engine/async/waits.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/folders.h"
#include "engine/serialization/message_pack.h"
#include "pumice/asset_management/asset_decrypter.h"

namespace Pumice {
namespace {

template <class Value>
void DropUnsafePaths(Map<std::string, Value>& list) {
  list.RemoveAll([](const auto& entry) {
    if (IsSafeRelativePath(entry.Key)) return false;
    Log::Warning("Refused the resource path " + entry.Key);
    return true;
  });
}

/// Whatever stands there goes, a folder too.
void DeleteStoredFile(const std::string& path) {
  ClearWayForFile(path);
  DeleteFile(path);
}

}  // namespace

RevisionManager::RevisionManager(GetAssetBaseUrlDelegate getAssetBaseUrl, std::string localPath)
    : _localPath(localPath.empty() ? Folders::PersistentData() + "/" : std::move(localPath)),
      _getAssetBaseUrl(std::move(getAssetBaseUrl)) {
  ReadLocalList();
  Instance = this;
}

std::string RevisionManager::StoredName(const std::string& path) {
  return ContainsIgnoreCase(path, "plain") ? path : path + ".enc";
}

std::string RevisionManager::CurrentAssetBaseUrl() const {
  return _getAssetBaseUrl ? _getAssetBaseUrl(ResourceUrl, ServerRevision) : ResourceUrl;
}

const Map<std::string, RevisionManager::ServerItem>& RevisionManager::ServerItems() const {
  if (!_serverItems) throw InvalidOperationError("The server's resource list has not been read yet.");
  return *_serverItems;
}

Observable<bool> RevisionManager::IsDownloading() const {
  return _downloadingCount.Select([](int count) { return count > 0; });
}

void RevisionManager::UpdateFilter(PathFilter filter) {
  _filter = std::move(filter);
  _resourceListInitialized = false;
}

Task<> RevisionManager::UpdateServerRevisionAsync(uint32_t revision) {
  ServerRevision = revision;
  if (_resourceListInitialized && Holds(FileName, revision)) co_return;

  const WebRequest request{.Url = CurrentAssetBaseUrl() + StoredName(FileName)};
  const WebResponse response = co_await SendWithRetriesAsync(request, RetryConfirm);
  if (!response.IsSuccess()) co_return;

  ReadServerList(response.Body);
  // A file that has gone from the device, or that something else stands in place of, is fetched again like an
  // outdated one.
  DeleteFiles([&](const std::string& path, int held) {
    const ServerItem* listed = _serverItems->Find(path);
    return !listed || listed->Revision > held || (path != FileName && !FileExists(_localPath + StoredName(path)));
  });
  NeedsUpdateBatchFiles = GetUpdateBatchFiles(_filter);
  _resourceListInitialized = true;
}

Task<bool> RevisionManager::DownloadAsync(std::string path, ProgressCallback onProgress) {
  if (path == FileName) co_return true;
  while (_loadings.Contains(path)) co_await NextFrame();

  const ServerItem* listed = ServerItems().Find(path);
  if (!listed) co_return false;
  if (Holds(path, listed->Revision)) co_return true;
  co_return co_await FetchAsync(path, listed->Revision, std::move(onProgress));
}

Task<bool> RevisionManager::FetchAsync(std::string path, int revision, ProgressCallback onProgress) {
  _loadings.Add(path);
  _downloadingCount.SetValue(_downloadingCount.Value() + 1);
  const Disposable inFlight([&] {
    _loadings.Remove(path);
    _downloadingCount.SetValue(_downloadingCount.Value() - 1);
  });

  const std::string name = StoredName(path);
  ClearWayForFile(_localPath + name);
  if (!co_await FileDownloader::DownloadAsync(CurrentAssetBaseUrl() + name, _localPath + name, onProgress)) {
    co_return false;
  }
  // The revision that was asked for: a newer list may have been read in the meantime.
  _downloadedItems.Set(path, revision);
  WriteLocalList();
  co_return true;
}

void RevisionManager::OnBatchDownloadCompleted() {
  _downloadedItems.Set(FileName, ServerItems()[FileName].Revision);
  WriteLocalList();
  NeedsUpdateBatchFiles.Clear();
}

Array<DownloadFile> RevisionManager::GetUpdateBatchFiles(const PathFilter& filter) const {
  return GetNeedsDownloadFiles(ServerItems().Keys().Where(
      [&](const std::string& path) { return !ContainsIgnoreCase(path, "ondemand") && (!filter || filter(path)); }));
}

Array<DownloadFile> RevisionManager::GetNeedsDownloadFiles(const Array<std::string>& paths) const {
  Array<DownloadFile> files;
  for (const std::string& path : paths) {
    const ServerItem* listed = ServerItems().Find(path);
    if (listed && !Holds(path, listed->Revision)) files.Add({path, listed->Size});
  }
  return files;
}

bool RevisionManager::IsNotExistsDownloadedFileAndUpdateList(const std::string& path) {
  const ServerItem* listed = ServerItems().Find(path);
  if (!listed || !Holds(path, listed->Revision) || FileExists(_localPath + StoredName(path))) return false;
  _downloadedItems.Remove(path);
  return true;
}

void RevisionManager::DeleteFiles(const std::function<bool(const std::string&, int)>& matches) {
  Set<std::string> doomed;
  for (const auto& [path, revision] : _downloadedItems) {
    if (matches(path, revision)) doomed.Add(path);
  }
  if (doomed.IsEmpty()) return;

  // The list goes first: if the process ends in between, a stray file does no harm but a missing one would.
  _downloadedItems.RemoveAll([&](const auto& entry) { return doomed.Contains(entry.Key); });
  WriteLocalList();
  for (const std::string& path : doomed) DeleteStoredFile(_localPath + StoredName(path));
}

void RevisionManager::Forget(const std::string& path) {
  DeleteFiles([&](const std::string& held, int) { return held == path; });
  // So that the next revision update puts it in the batch again, if it belongs there.
  _resourceListInitialized = false;
}

void RevisionManager::DeleteResourceList() {
  DeleteFile(_localPath + FileName);
  _downloadedItems = {{FileName, 0}};

  std::error_code missingFolder;
  for (const auto& entry : std::filesystem::directory_iterator(_localPath, missingFolder)) {
    if (entry.path().filename().string().starts_with(Folders::ReservedPrefix)) continue;
    std::error_code error;
    std::filesystem::remove_all(entry.path(), error);
    if (error) throw IoError("Cannot delete " + entry.path().string() + ": " + error.message());
  }
}

bool RevisionManager::Holds(const std::string& path, int64_t revision) const {
  const int* held = _downloadedItems.Find(path);
  return held && *held >= revision;
}

void RevisionManager::ReadLocalList() {
  _downloadedItems = {{FileName, 0}};
  ClearWayForFile(_localPath + FileName);
  if (!FileExists(_localPath + FileName)) return;
  try {
    _downloadedItems = MessagePack::Deserialize<Map<std::string, int>>(ReadFile(_localPath + FileName));
    DropUnsafePaths(_downloadedItems);
  } catch (const Error& error) {
    Log::Warning(std::string("The list of downloaded files is discarded: ") + error.what());
  }
}

void RevisionManager::WriteLocalList() const {
  WriteFileAtomically(_localPath + FileName, MessagePack::Serialize(_downloadedItems));
}

void RevisionManager::ReadServerList(const Bytes& enciphered) {
  auto list = MessagePack::Deserialize<Map<std::string, std::pair<int, int>>>(AssetDecrypter::Decrypt(enciphered));
  if (list.IsAbsent()) throw FormatError("The server's resource list is nil.");
  DropUnsafePaths(list);
  _serverItems.emplace();
  for (const auto& [path, item] : list) _serverItems->Add(path, {item.first, item.second});
}

}  // namespace Pumice
