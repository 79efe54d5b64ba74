#include "game/app/texture_cache.h"

#include <exception>

#include "game/app/zvn_asset_loader.h"
#include "game/masters/master.h"

namespace Game {

TextureCache& TextureCache::Instance() {
  // Never destroyed: its textures must not be released after the graphics device has gone.
  static TextureCache& instance = *new TextureCache(ZVNAssetLoader::Default());
  return instance;
}

Task<Ref<Texture>> TextureCache::GetOrLoadAsync(std::string path) {
  const int index = _loaded.FindIndex([&](const auto& loaded) { return loaded.first == path; });
  if (index >= 0) _loaded.Add(_loaded.RemoveAt(index));
  return Cache::GetOrLoadAsync(std::move(path));
}

void TextureCache::ClearAll() {
  Cache::ClearAll();
  _loaded.Clear();
}

Task<Ref<Texture>> TextureCache::LoadAsync(std::string path) {
  if (_loadingCount >= ParallelLoadLimit) {
    const TaskCompletionSource<> turn;
    _waiting.push_back(turn);
    // The load that ends hands its place on.
    co_await turn.GetTask();
  } else {
    ++_loadingCount;
  }
  // At once, not at the next frame: a screen's pictures wait for nothing but each other.
  const Disposable slot([this] {
    while (!_waiting.empty()) {
      const auto next = _waiting.front();
      _waiting.pop_front();
      if (next.TrySetResult()) return;
    }
    --_loadingCount;
  });
  // A downloaded picture that the device spoilt is fetched again, once. One that the server serves spoilt stays a
  // failure to show, as a picture that is not there does.
  Ref<Texture> texture;
  for (bool isRetry = false;; isRetry = true) {
    std::exception_ptr failure;
    try {
      texture = co_await _loader->LoadAsync<Texture>(path);
      break;
    } catch (const OperationCanceled&) {
      throw;
    } catch (const Error&) {
      failure = std::current_exception();
    }
    if (isRetry || !RevisionManager::Instance) std::rethrow_exception(failure);
    RevisionManager::Instance->Forget(path);
  }
  if (!texture) co_return nullptr;

  texture->Name = path;
  texture->SetRepeats(false);
  // The newest picture is about to be shown, and is no candidate yet.
  Trim();
  _loaded.Add({path, texture});
  co_return texture;
}

void TextureCache::Trim() {
  // Locked, a picture that only the cache holds has two references.
  const auto unheld = [](const Weak<Texture>& picture) {
    const Ref<Texture> texture = picture.Lock();
    return texture && texture->ReferenceCount() == 2 ? texture->Width() * texture->Height() : 0;
  };
  _loaded.RemoveAll([](const auto& loaded) { return !loaded.second; });
  int pixels = 0;
  for (const auto& loaded : _loaded) pixels += unheld(loaded.second);
  for (int index = 0; index < _loaded.Count() && pixels > LimitPixels;) {
    const int shed = unheld(_loaded[index].second);
    if (shed == 0) {
      ++index;
      continue;
    }
    pixels -= shed;
    Remove(_loaded.RemoveAt(index).first);
  }
}

TextureTask LoadMasterTexture(std::string path) { return TextureCache::Instance().GetOrLoadAsync(std::move(path)); }

}  // namespace Game
