#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/map.h"
#include "engine/device/asset.h"

namespace Engine {

/// An opened file of `AssetBundleWriter`'s. What has been loaded from it stays whole after `Unload`.
class AssetBundle : public RefCounted {
 public:
  /// Throws `FormatError` for a truncated or damaged file. May be called on any thread; all else is for the main one.
  explicit AssetBundle(Bytes file);

  Array<std::string> AssetNames() const { return _files.Keys(); }
  bool Contains(const std::string& name) const { return _files.ContainsKey(name); }

  /// Empty when the bundle holds no such asset of that kind; throws when it is damaged. For as long as anyone holds an
  /// asset, loading it again gives the same object.
  Ref<RefCounted> LoadAsset(const std::string& name, const AssetType& type);
  template <class T>
  Ref<T> LoadAsset(const std::string& name) {
    return LoadAsset(name, AssetType::Of<T>()).template Cast<T>();
  }

  /// Lets `LoadReferenced` look into another bundle.
  void AddDependency(const Ref<AssetBundle>& bundle);
  /// For importers: an asset that the asset `from` names by `path`, relative to its folder or to any folder above, in
  /// this bundle or one that it depends on.
  Ref<RefCounted> LoadReferenced(std::string_view from, std::string_view path, const AssetType& type);

  /// Frees the file; the bundle is empty from then on.
  void Unload();

 private:
  struct File {
    std::span<const uint8_t> Data;
    std::vector<std::pair<AssetType, Weak<RefCounted>>> Loaded;
  };

  Bytes _contents;
  Map<std::string, File> _files;
  std::vector<Weak<AssetBundle>> _dependencies;
};

}  // namespace Engine
