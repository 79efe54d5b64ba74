/*
 * Requests for text and bytes become requests for TextAsset and BytesAsset, so a loader has to
 * answer only LoadAssetAsync. Object loaders fetch first and check the type afterwards; the multi
 * loader passes the request to its children in order.
 */
#include "pumice/asset_management/asset_loader.h"

#include "engine/core/log.h"

namespace Pumice {

Task<NullableString> IAssetLoader::LoadTextAsync(std::string path) {
  const auto asset = co_await LoadAsync<TextAsset>(std::move(path));
  co_return asset ? NullableString(asset->Text) : NullableString();
}

Task<Bytes> IAssetLoader::LoadBytesAsync(std::string path) {
  const auto asset = co_await LoadAsync<BytesAsset>(std::move(path));
  co_return asset ? asset->Data : Bytes();
}

Task<Ref<RefCounted>> ObjectAssetLoader::LoadAssetAsync(std::string path, AssetType type) {
  const auto asset = co_await LoadObjectAsync(std::move(path), type);
  co_return type.Matches(asset) ? asset : nullptr;
}

Task<Ref<RefCounted>> RawAssetLoader::LoadObjectAsync(std::string path, AssetType) {
  co_return _dic.GetValueOrDefault(path);
}

Task<Ref<RefCounted>> MultiAssetLoader::LoadAssetAsync(std::string path, AssetType type) {
  for (const Ref<IAssetLoader>& loader : _loaders) {
    // The path is copied for each loader, because the next one and the error message still need
    // it. An exception from a loader ends the search.
    if (auto asset = co_await loader->LoadAssetAsync(path, type)) co_return asset;
  }
  Log::Error("MultiAssetLoader:ファイルが見つからない " + path);
  co_return nullptr;
}

}  // namespace Pumice
