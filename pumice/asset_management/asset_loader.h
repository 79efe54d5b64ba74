#pragma once

#include <string>
#include <type_traits>

#include "engine/async/task.h"
#include "engine/core/map.h"
#include "engine/core/strings.h"
#include "engine/device/asset.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Turns a relative path into an asset, wherever that lies. A missing asset is no failure, and nothing is cached.
class IAssetLoader : public RefCounted {
 public:
  /// `LoadAsync<Texture>(path)`; likewise `Sprite`, `GameObject` or any other `AssetType`. Empty when it is not there.
  template <std::derived_from<RefCounted> T>
  Task<Ref<T>> LoadAsync(std::string path) {
    co_return (co_await LoadAssetAsync(std::move(path), AssetType::Of<T>())).template Cast<T>();
  }
  /// `LoadAsync<NullableString>(path)` and `LoadAsync<Bytes>(path)`: the result `IsAbsent` when the asset is not there.
  template <std::same_as<NullableString> T>
  Task<NullableString> LoadAsync(std::string path) {
    return LoadTextAsync(std::move(path));
  }
  template <std::same_as<Bytes> T>
  Task<Bytes> LoadAsync(std::string path) {
    return LoadBytesAsync(std::move(path));
  }

  /// An asset of that type, or empty.
  virtual Task<Ref<RefCounted>> LoadAssetAsync(std::string path, AssetType type) = 0;

 private:
  Task<NullableString> LoadTextAsync(std::string path);
  Task<Bytes> LoadBytesAsync(std::string path);
};

/// Base of the loaders whose source holds finished objects rather than files.
class ObjectAssetLoader : public IAssetLoader {
 public:
  Task<Ref<RefCounted>> LoadAssetAsync(std::string path, AssetType type) final;

 protected:
  /// Whatever lies at `path`; it is passed on only if it is of that type.
  virtual Task<Ref<RefCounted>> LoadObjectAsync(std::string path, AssetType type) = 0;
};

/// Serves objects from memory. Give it a text as a `TextAsset` and bytes as a `BytesAsset`.
class RawAssetLoader final : public ObjectAssetLoader {
 public:
  explicit RawAssetLoader(Map<std::string, Ref<RefCounted>> assets) : _dic(std::move(assets)) {}
  RawAssetLoader(std::string path, Ref<RefCounted> asset) { _dic.Add(std::move(path), std::move(asset)); }

 private:
  Task<Ref<RefCounted>> LoadObjectAsync(std::string path, AssetType type) override;

  Map<std::string, Ref<RefCounted>> _dic;
};

/// Asks its loaders in turn until one finds the asset, and logs an error when none does.
class MultiAssetLoader : public IAssetLoader {
 public:
  explicit MultiAssetLoader(Array<Ref<IAssetLoader>> loaders) : _loaders(std::move(loaders)) {}

  Task<Ref<RefCounted>> LoadAssetAsync(std::string path, AssetType type) override;

 private:
  Array<Ref<IAssetLoader>> _loaders;
};

}  // namespace Pumice
