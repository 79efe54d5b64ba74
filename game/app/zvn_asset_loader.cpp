/*
 * Builds the chain of asset loaders on the first call and hands that same instance to later
 * callers.
 */
#include "game/app/zvn_asset_loader.h"

#include "pumice/asset_management/file_asset_loader.h"

namespace Game {

Ref<IAssetLoader> ZVNAssetLoader::Default() {
  static const auto loader = New<MultiAssetLoader>(Array<Ref<IAssetLoader>>{
      New<DownloadInterceptEncryptedPersistentFileAssetLoader>(), New<StreamingAssetsAssetLoader>()});
  return loader;
}

}  // namespace Game
