#include "game/app/texture_cache.h"

#include "engine/async/waits.h"
#include "game/app/zvn_asset_loader.h"
#include "game/masters/master.h"

namespace Game {

TextureCache& TextureCache::Instance() {
  // Never destroyed: its textures must not be released after the graphics device has gone.
  static TextureCache& instance = *new TextureCache(ZVNAssetLoader::Default());
  return instance;
}

void TextureCache::ClearAll() {
  Cache::ClearAll();
  _totalLoadedPixels = 0;
}

Task<Ref<Texture>> TextureCache::LoadAsync(std::string path) {
  while (_loadingCount >= ParallelLoadLimit) co_await NextFrame();

  ++_loadingCount;
  const Disposable slot([this] { --_loadingCount; });
  const Ref<Texture> texture = co_await _loader->LoadAsync<Texture>(path);
  if (!texture) co_return nullptr;

  texture->Name = path;
  texture->SetRepeats(false);
  _totalLoadedPixels += texture->Width() * texture->Height();
  if (_totalLoadedPixels > LimitPixels) ClearAll();
  co_return texture;
}

TextureTask LoadMasterTexture(std::string path) { return TextureCache::Instance().GetOrLoadAsync(std::move(path)); }

}  // namespace Game
