/*
 * Finds the bundle that holds an asset, downloads and opens it with its dependencies, and loads
 * the asset from it. The bundle list comes first: it is fetched on first need and checked once,
 * and the lookups then rely on it. The revision manager brings files to the device, and the cache
 * opens them and keeps them open. Both downloads follow one pattern: a damaged file is forgotten
 * and fetched a second time, and a second failure is an error. `_clearCount` tells a load in
 * progress that the bundles were unloaded meanwhile.
 */
#include "pumice/asset_management/asset_bundle_asset_loader.h"

#include "engine/async/waits.h"
#include "engine/core/failures.h"
#include "engine/core/files.h"
#include "engine/serialization/message_pack.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"

namespace Pumice {
namespace {

constexpr char ListName[] = "files.msgpack";

// The same path serves to download a file and to forget it, so both have to be built here.
std::string DownloadPath(const std::string& fileName) {
  return Config::Instance().AssetBundlesDirectory + "/Android/" + fileName;
}

// "ui/icon/star.png" is found by "icon/star". Only the last extension is cut off, so "star.v2.png"
// needs "star.v2", and a name without a dot is never found.
bool IsNamedBy(std::string_view assetName, std::string_view path) {
  const size_t dot = assetName.rfind('.');
  return dot != assetName.npos && assetName.substr(0, dot).ends_with(path);
}

/// A list that names a bundle outside the bundle folder, or one that it does not describe, is as damaged as one that
/// cannot be read: nothing in it can be trusted to load.
AssetBundleList CheckedList(AssetBundleList list) {
  if (list.IsAbsent()) throw FormatError("The bundle list is nil.");
  for (const auto& [name, bundle] : list) {
    if (!IsSafeRelativePath(name)) throw FormatError("The bundle list names the bundle " + name);
    if (!bundle) throw FormatError("The bundle list describes no " + name);
    for (const std::string& dependency : bundle->Dependencies) {
      // `AddDependencies` looks up each dependency and uses the entry without a test, so it relies
      // on this check.
      if (!list.ContainsKey(dependency)) throw FormatError(name + " depends on " + dependency + ", which is not listed");
    }
  }
  return list;
}

}  // namespace

AssetBundleAssetLoader::AssetBundleAssetLoader(Ref<AssetBundleCache> cache) : _cache(std::move(cache)) {
  // The static reference keeps this loader alive until another one takes its place.
  Instance = this;
}

std::string AssetBundleAssetLoader::FilesPath() { return "file://" + Config::Instance().AssetBundlesPath() + ListName; }

// A list that was fetched but cannot be read is fetched again, once.
Task<> AssetBundleAssetLoader::UpdateListAsync() {
  // At most two passes: an unreadable list is forgotten and downloaded again, and a second
  // unreadable one ends in `DamagedDownloadError`.
  for (bool isRetry = false;; isRetry = true) {
    const bool isFetched = co_await RevisionManager::Instance->DownloadAsync(DownloadPath(ListName));
    // A file too short to decipher is as damaged as one that deciphers to nonsense.
    std::optional<std::string> fault;
    try {
      const Bytes list = co_await _cache->FileListLoader()->LoadAsync<Bytes>(FilesPath());
      if (!list.IsAbsent()) {
        _assetBundleList = CheckedList(MessagePack::Deserialize<AssetBundleList>(list));
        co_return;
      }
    } catch (const OperationCanceled&) {
      // Cancelling says nothing about the file, so it must not count as damage and cause another
      // download.
      throw;
    } catch (const Error& error) {
      fault = error.what();
    }
    // Nothing was fetched and nothing was there to read, so a retry has no damaged file to
    // replace. A list that was already on the device but is unreadable has a fault and goes on to
    // the retry.
    if (!fault && !isFetched) throw IoError("The bundle list is not on the device.");
    if (isRetry) throw DamagedDownloadError(DownloadPath(ListName), fault.value_or("it is empty"));
    RevisionManager::Instance->Forget(DownloadPath(ListName));
  }
}

Task<AssetBundleList> AssetBundleAssetLoader::GetAssetBundleListAsync() {
  if (_assetBundleList.IsAbsent()) co_await UpdateListAsync();
  co_return _assetBundleList;
}

auto AssetBundleAssetLoader::GetIncludedAssetBundle(const std::string& path) const
    -> std::optional<IncludedAssetBundle> {
  if (_assetBundleList.IsAbsent()) throw InvalidOperationError("The bundle list has not been loaded.");
  for (const auto& [bundleName, bundle] : _assetBundleList) {
    // The first match in the list's order wins, so a longer path is needed to tell apart assets
    // with the same ending.
    const auto* asset = bundle->Assets.Find([&](const std::string& name) { return IsNamedBy(name, path); });
    if (!asset) continue;
    IncludedAssetBundle found{.BundleName = bundleName, .AssetName = *asset};
    AddDependencies(*bundle, found.Dependencies);
    return found;
  }
  return std::nullopt;
}

void AssetBundleAssetLoader::AddDependencies(const AssetBundleData& bundle, Set<std::string>& dependencies) const {
  for (const std::string& name : bundle.Dependencies) {
    // `Add` tells whether the name is new. If A needs B and C, and B needs C, then C is entered
    // through B and not followed again from A. This also ends the recursion when bundles depend on
    // each other in a circle.
    if (dependencies.Add(name)) AddDependencies(*_assetBundleList[name], dependencies);
  }
}

Array<std::string> AssetBundleAssetLoader::GetDownloadPaths(const std::string& path) const {
  const auto found = GetIncludedAssetBundle(path);
  if (!found) return {};
  return found->Dependencies.Items().Concat({found->BundleName}).Select(DownloadPath);
}

void AssetBundleAssetLoader::ClearCacheAll() {
  // Without the list, the next load goes through `UpdateListAsync` again.
  _assetBundleList = {};
  UnloadBundles();
}

void AssetBundleAssetLoader::UnloadBundles() {
  // Loads that are waiting compare this count with the one they started with.
  ++_clearCount;
  _cache->ClearAll();
}

Task<Ref<RefCounted>> AssetBundleAssetLoader::LoadObjectAsync(std::string path, AssetType type) {
  if (_assetBundleList.IsAbsent()) co_await UpdateListAsync();
  const auto found = GetIncludedAssetBundle(path);
  if (!found) co_return nullptr;

  // Taken before the first bundle is opened, so that a clearing during any of the waits below is
  // noticed.
  const int clearCount = _clearCount;
  const auto dependencies =
      co_await WhenAll(found->Dependencies.Items().Select([&](const std::string& name) { return OpenAsync(name); }));
  const auto bundle = co_await OpenAsync(found->BundleName);
  // A clearing in between has unloaded the dependencies that were open by then.
  if (clearCount != _clearCount) co_return co_await LoadObjectAsync(path, type);
  if (!bundle) co_return nullptr;

  // Dependencies are attached before the asset is loaded, because it may refer to objects in them.
  // The list names assets below the root, so "ui/star.png" is loaded as
  // "Assets/AssetBundles/ui/star.png".
  for (const Ref<AssetBundle>& dependency : dependencies) bundle->AddDependency(dependency);
  co_return bundle->LoadAsset(AssetBundleData::AssetRoot + found->AssetName, type);
}

// A bundle that was fetched but cannot be opened is fetched again, once. A cache may leave such a bundle empty or fail
// its load.
Task<Ref<AssetBundle>> AssetBundleAssetLoader::OpenAsync(std::string bundleName) {
  const std::string path = DownloadPath(bundleName);
  for (bool isRetry = false;; isRetry = true) {
    const bool isFetched = co_await RevisionManager::Instance->DownloadAsync(path);
    // `Settled` gives the outcome as a value, so a failed load can be examined here instead of
    // leaving the loop.
    const auto opened = co_await _cache->GetOrLoadAsync(bundleName).Settled();
    // A bundle that was not fetched, a cancelled load and an opened bundle all end here, with the
    // outcome passed on as it is.
    if (!isFetched || opened.IsCanceled() || (opened.IsSucceeded() && opened.Result())) co_return opened.Result();
    if (isRetry)
      throw DamagedDownloadError(path,
                                 opened.IsFaulted() ? Failures::Describe(opened.Failure()) : "it cannot be opened");
    // Both records have to go: the cache could return the same empty bundle, and the revision
    // manager would still count the file as present.
    _cache->Remove(bundleName);
    RevisionManager::Instance->Forget(path);
  }
}

}  // namespace Pumice
