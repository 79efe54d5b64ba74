#pragma once

#include <optional>
#include <string>

#include "pumice/asset_management/asset_bundle_cache.h"
#include "pumice/asset_management/asset_bundle_data.h"

namespace Pumice {

/// Loads assets out of bundles, downloading and opening a bundle and all that it depends on when they are first needed.
/// A path is the end of an asset's name, without the extension.
class AssetBundleAssetLoader : public ObjectAssetLoader {
 public:
  /// Where an asset lies.
  struct IncludedAssetBundle {
    std::string BundleName;
    Set<std::string> Dependencies;
    std::string AssetName;
  };

  /// The loader that was made last.
  static inline Ref<AssetBundleAssetLoader> Instance;

  explicit AssetBundleAssetLoader(Ref<AssetBundleCache> cache);

  /// The address of the bundle list on the device.
  static std::string FilesPath();

  /// Downloads and reads the list. Throws `IoError` when there is none.
  Task<> UpdateListAsync();
  Task<AssetBundleList> GetAssetBundleListAsync();

  /// These two throw unless the list has been loaded.
  std::optional<IncludedAssetBundle> GetIncludedAssetBundle(const std::string& path) const;
  /// The files that the asset needs, its own bundle last; empty when no bundle holds it.
  Array<std::string> GetDownloadPaths(const std::string& path) const;

  /// Forgets the list and unloads the bundles. Assets already loaded live on.
  void ClearCacheAll();
  /// Unloads the bundles but keeps the list, which changes only with the files on the device.
  void UnloadBundles();

 private:
  Task<Ref<RefCounted>> LoadObjectAsync(std::string path, AssetType type) override;
  Task<Ref<AssetBundle>> OpenAsync(std::string bundleName);
  void AddDependencies(const AssetBundleData& bundle, Set<std::string>& dependencies) const;

  AssetBundleList _assetBundleList;
  Ref<AssetBundleCache> _cache;
  int _clearCount = 0;
};

}  // namespace Pumice
