#pragma once

#include "engine/render/texture.h"
#include "game/prelude.h"
#include "pumice/asset_management/asset_loader.h"
#include "pumice/asset_management/cache.h"

namespace Game {

/// Keeps the pictures that screens load by path; a missing one is remembered as empty. When it has loaded too much it
/// lets go of everything at once, and whatever is still on screen lives on through its image.
class TextureCache final : public Cache<Ref<Texture>> {
 public:
  static constexpr int ParallelLoadLimit = 5;
  static constexpr int LimitPixels = 25'000'000;

  static TextureCache& Instance();

  explicit TextureCache(Ref<IAssetLoader> loader) : _loader(std::move(loader)) {}

  void ClearAll();

 private:
  Task<Ref<Texture>> LoadAsync(std::string path) override;

  Ref<IAssetLoader> _loader;
  int _totalLoadedPixels = 0;
  int _loadingCount = 0;
};

}  // namespace Game
