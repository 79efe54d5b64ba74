#pragma once

#include "pumice/asset_management/asset_loader.h"

namespace Pumice::Addons::Live2D {

/// Where character templates come from. The game sets the loader at start-up.
class Live2DAssetLoader {
 public:
  static void SetLoader(Ref<Pumice::IAssetLoader> loader) { _loader = std::move(loader); }

  /// Empty when there is no such asset, or no loader.
  template <class T>
  static Task<Ref<T>> LoadAsync(std::string path) {
    if (!_loader) co_return nullptr;
    co_return co_await _loader->LoadAsync<T>(path);
  }

  template <class Loader>
  static bool IsTypeOf() {
    return dynamic_cast<Loader*>(_loader.Get()) != nullptr;
  }

 private:
  static inline Ref<Pumice::IAssetLoader> _loader;
};

}  // namespace Pumice::Addons::Live2D
