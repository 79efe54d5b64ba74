/*
 * Holds one bundle from its first load onwards and hides it from the base class's clearing, while
 * every other name passes straight through to the base class.
 */
#include "game/app/startup/zvn_asset_bundle_cache.h"

namespace Game {

Task<Ref<AssetBundle>> ZVNAssetBundleCache::LoadAsync(std::string name) {
  if (name != "clubitem_shared") co_return co_await EncryptedAssetBundleCache::LoadAsync(name);
  if (!_clubItemSharedBundle) _clubItemSharedBundle = co_await EncryptedAssetBundleCache::LoadAsync(name);
  co_return _clubItemSharedBundle;
}

void ZVNAssetBundleCache::OnClear(const Ref<AssetBundle>& bundle) {
  if (bundle != _clubItemSharedBundle) EncryptedAssetBundleCache::OnClear(bundle);
}

}  // namespace Game
