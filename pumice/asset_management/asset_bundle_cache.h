#pragma once

#include "engine/device/asset_bundle.h"
#include "pumice/asset_management/asset_loader.h"
#include "pumice/asset_management/cache.h"

namespace Pumice {

/// The opened bundles, by file name. One that cannot be opened is empty.
class AssetBundleCache : public Cache<Ref<AssetBundle>> {
 public:
  /// Reads bundles and the bundle list by their full addresses.
  virtual Ref<IAssetLoader> FileListLoader() const;

 protected:
  Task<Ref<AssetBundle>> LoadAsync(std::string name) override;
  void OnClear(const Ref<AssetBundle>& bundle) override;

  /// Throws when the file is missing or damaged.
  Task<Ref<AssetBundle>> OpenAsync(std::string name);
};

/// Bundles as the revision manager stores them. One that cannot be opened fails the load, so the next tries again.
class EncryptedAssetBundleCache : public AssetBundleCache {
 public:
  Ref<IAssetLoader> FileListLoader() const override;

 protected:
  Task<Ref<AssetBundle>> LoadAsync(std::string name) override { return OpenAsync(std::move(name)); }
};

}  // namespace Pumice
