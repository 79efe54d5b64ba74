#pragma once

#include <deque>

#include "engine/render/texture.h"
#include "game/prelude.h"
#include "pumice/asset_management/asset_loader.h"
#include "pumice/asset_management/cache.h"

namespace Game {

/// Keeps the pictures that screens load by path; a missing one is remembered as empty. Of the pictures that no screen
/// holds any longer it keeps the most recently asked for, up to `LimitPixels`, so that a screen opened again soon
/// finds its own while one left long ago holds no memory. A picture on screen costs it nothing.
class TextureCache final : public Cache<Ref<Texture>> {
 public:
  static constexpr int ParallelLoadLimit = 5;
  /// A screen's backdrop and its character's picture.
  static constexpr int LimitPixels = 4'000'000;

  static TextureCache& Instance();

  explicit TextureCache(Ref<IAssetLoader> loader) : _loader(std::move(loader)) {}

  /// Counts as the picture's newest use.
  Task<Ref<Texture>> GetOrLoadAsync(std::string path);
  void ClearAll();

 private:
  Task<Ref<Texture>> LoadAsync(std::string path) override;
  /// Lets go of the pictures that nobody else holds, the longest unasked first, until the rest come within the limit.
  void Trim();

  Ref<IAssetLoader> _loader;
  /// The pictures loaded, the longest unasked first.
  Array<std::pair<std::string, Weak<Texture>>> _loaded;
  int _loadingCount = 0;
  /// The loads that wait for one under way to end, longest waiting first.
  std::deque<TaskCompletionSource<>> _waiting;
};

}  // namespace Game
