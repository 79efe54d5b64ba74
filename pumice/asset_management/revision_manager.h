#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/map.h"
#include "engine/core/set.h"
#include "engine/reactive/subject.h"
#include "pumice/asset_management/file_downloader.h"

namespace Pumice {

/// A downloaded file is missing or cannot be read although it has been fetched again: only clearing the cache helps.
class DamagedDownloadError : public Error {
 public:
  DamagedDownloadError(std::string path, const std::string& fault)
      : Error("The downloaded file " + path + " cannot be read: " + fault), Path(std::move(path)) {}

  std::string Path;
};

/// A file to fetch, with its size in bytes.
struct DownloadFile {
  std::string Path;
  int Size = 0;

  bool operator==(const DownloadFile&) const = default;
};

/// Keeps the device's data files current. It compares the server's list of files with its own list of what the device
/// holds, deletes what is outdated, works out the batch to fetch at once, and fetches single files on demand.
///
/// Whatever consults the server's list throws until `UpdateServerRevisionAsync` has read one.
class RevisionManager : public RefCounted {
 public:
  struct ServerItem {
    int Revision = 0;
    int Size = 0;
  };

  /// Answers with the address, ending in "/", under which the files of a revision lie.
  using GetAssetBaseUrlDelegate = std::function<std::string(const std::string& resourceUrl, uint32_t revision)>;
  using PathFilter = std::function<bool(const std::string& path)>;

  /// The name of the local list, and the path under which the server lists its own.
  static constexpr char FileName[] = "AndroidResourceList.msgpack";

  /// The manager that was made last.
  static inline Ref<RevisionManager> Instance;
  /// Asked after each failed fetch of the server's list. Without one the first failure is final.
  static inline Network::RetryConfirmErrorHandler RetryConfirm;

  /// By default files come from `ResourceUrl` and go to the persistent data folder. `localPath` ends with "/".
  explicit RevisionManager(GetAssetBaseUrlDelegate getAssetBaseUrl = {}, std::string localPath = {});

  /// The name of a path's file, on the server and on the device.
  static std::string StoredName(const std::string& path);

  std::string CurrentAssetBaseUrl() const;
  void SetAssetBaseUrlGetter(GetAssetBaseUrlDelegate getter) { _getAssetBaseUrl = std::move(getter); }
  const Map<std::string, int>& DownloadedItems() const { return _downloadedItems; }
  const Map<std::string, ServerItem>& ServerItems() const;
  bool HasServerList() const { return _serverItems.has_value(); }
  Observable<bool> IsDownloading() const;

  /// Chooses the paths that may belong to the batch, from the next revision update on; an empty filter passes all.
  void UpdateFilter(PathFilter filter);
  /// Reads the server's list unless the device is current, and drops what is outdated or gone from the device. A fetch
  /// that is given up is not reported; a list that cannot be read is thrown.
  Task<> UpdateServerRevisionAsync(uint32_t revision);

  /// Makes one file current. False when the server does not list it or the transfer was given up.
  Task<bool> DownloadAsync(std::string path, ProgressCallback onProgress = {});
  void OnBatchDownloadCompleted();

  Array<DownloadFile> GetUpdateBatchFiles(const PathFilter& filter = {}) const;
  /// Those of `paths` that the server lists and the device lacks or holds in an older revision.
  Array<DownloadFile> GetNeedsDownloadFiles(const Array<std::string>& paths) const;
  /// Whether a file that counts as current has gone from the device; the next download then fetches it again.
  bool IsNotExistsDownloadedFileAndUpdateList(const std::string& path);

  void DeleteFiles(const std::function<bool(const std::string& path, int revision)>& matches);
  /// Drops a file that is missing or cannot be read, so that the next download of it, or the batch of the next revision
  /// update, fetches it again.
  void Forget(const std::string& path);
  /// Empties the download folder.
  void DeleteResourceList();

  uint32_t ServerRevision = 0;
  std::string ResourceUrl;
  /// The batch that is still to be fetched.
  Array<DownloadFile> NeedsUpdateBatchFiles;

 private:
  void ReadLocalList();
  void WriteLocalList() const;
  void ReadServerList(const Bytes& enciphered);
  bool Holds(const std::string& path, int64_t revision) const;
  Task<bool> FetchAsync(std::string path, int revision, ProgressCallback onProgress);

  Map<std::string, int> _downloadedItems;
  std::optional<Map<std::string, ServerItem>> _serverItems;
  std::string _localPath;
  ReactiveProperty<int> _downloadingCount;
  Set<std::string> _loadings;
  GetAssetBaseUrlDelegate _getAssetBaseUrl;
  bool _resourceListInitialized = false;
  PathFilter _filter;
};

}  // namespace Pumice
