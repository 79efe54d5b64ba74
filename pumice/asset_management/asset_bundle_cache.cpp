/*
 * Opens bundle files from the bundle folder for the cache. The two caches differ in the file
 * loader they use and in whether a failure becomes an empty entry or an error.
 */
#include "pumice/asset_management/asset_bundle_cache.h"

#include "engine/async/main_thread.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "pumice/asset_management/file_asset_loader.h"
#include "pumice/config.h"

namespace Pumice {

Ref<IAssetLoader> AssetBundleCache::FileListLoader() const { return New<FileAssetLoader>(); }
Ref<IAssetLoader> EncryptedAssetBundleCache::FileListLoader() const { return New<EncryptedFileAssetLoader>(); }

Task<Ref<AssetBundle>> AssetBundleCache::LoadAsync(std::string name) {
  try {
    co_return co_await OpenAsync(name);
  } catch (const Error& error) {
    Log::Warning("Cannot open the bundle " + name + ": " + error.what());
    // The failure is stored as an empty bundle, which is why `OnClear` tests for null.
    co_return nullptr;
  }
}

void AssetBundleCache::OnClear(const Ref<AssetBundle>& bundle) {
  if (bundle) bundle->Unload();
}

Task<Ref<AssetBundle>> AssetBundleCache::OpenAsync(std::string name) {
  // The name becomes part of a file address, so it is checked before anything is read.
  if (!IsSafeRelativePath(name)) throw ArgumentError("Refused the bundle name " + name);
  const auto file =
      co_await FileListLoader()->LoadAsync<BytesAsset>("file://" + Config::Instance().AssetBundlesPath() + name);
  if (!file) throw IoError("The bundle " + name + " is not on the device.");
  // Opening runs on a worker to keep the calling thread free. The bytes are moved, not copied, as
  // nothing here reads them afterwards.
  co_return co_await RunOnWorker([file] { return New<AssetBundle>(std::move(file->Data)); });
}

}  // namespace Pumice
