#pragma once

#include <string>

#include "pumice/asset_management/asset_loader.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// Where every story asset comes from: the downloaded files first, then the bundles, unless a host sets another.
class ADVAssetLoader {
 public:
  static void SetLoader(Ref<IAssetLoader> loader);
  static Ref<IAssetLoader> Loader();

  /// Absent when no loader has the text. A downloaded one that cannot be read is fetched again, once; then it throws
  /// `DamagedDownloadError`.
  static Task<NullableString> LoadTextAsync(std::string path);
  template <std::derived_from<RefCounted> T>
  static Task<Ref<T>> LoadAsync(std::string path) {
    const auto loader = Loader();
    if (!loader) return Task<Ref<T>>::FromResult(nullptr);
    return loader->LoadAsync<T>(std::move(path));
  }
};

}  // namespace Pumice::ADV
