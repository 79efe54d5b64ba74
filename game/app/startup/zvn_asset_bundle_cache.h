#pragma once

#include "game/prelude.h"
#include "pumice/asset_management/asset_bundle_cache.h"

namespace Game {

/// Keeps the bundle that all club items share open for the whole run, since a stage outlives the other bundles.
class ZVNAssetBundleCache final : public EncryptedAssetBundleCache {
  Task<Ref<AssetBundle>> LoadAsync(std::string name) override;
  void OnClear(const Ref<AssetBundle>& bundle) override;

  Ref<AssetBundle> _clubItemSharedBundle;
};

}  // namespace Game
