/*
 * Reads a bundle's table of names once, as views of the one buffer it holds, and makes an asset of
 * an entry only when it is asked for. Each entry remembers what was made from it by weak
 * reference. References between files come back through the same loading, here first and then in
 * the dependencies.
 */
#include "engine/device/asset_bundle.h"

#include "engine/core/binary_io.h"
#include "engine/device/asset_bundle_writer.h"

namespace Engine {

AssetBundle::AssetBundle(Bytes file) : _contents(std::move(file)) {
  BinaryReader reader(_contents, AssetBundleSignature);
  for (size_t count = reader.ReadCount(); count > 0; --count) {
    const std::string name = reader.ReadText();
    _files.Set(name, {.Data = reader.ReadBlock()});
  }
}

Ref<RefCounted> AssetBundle::LoadAsset(const std::string& name, const AssetType& type) {
  File* file = _files.Find(name);
  if (!file) return nullptr;
  // Assets that nobody holds any more are dropped first, so the loop below cannot answer with an
  // expired one.
  std::erase_if(file->Loaded, [](const auto& loaded) { return !loaded.second; });
  for (const auto& [loadedType, asset] : file->Loaded) {
    if (loadedType == type) return asset.Lock();
  }
  const auto asset = type.Import({name, file->Data, this});
  // An empty result is recorded too, but the sweep above removes it, so the next call imports
  // again.
  file->Loaded.emplace_back(type, asset);
  return asset;
}

void AssetBundle::AddDependency(const Ref<AssetBundle>& bundle) {
  const Weak<AssetBundle> dependency = bundle;
  if (bundle && std::ranges::find(_dependencies, dependency) == _dependencies.end())
    _dependencies.push_back(dependency);
}

Ref<RefCounted> AssetBundle::LoadReferenced(std::string_view from, std::string_view path, const AssetType& type) {
  // From "a/b/c.xml", the path "d.png" is tried as "a/b/d.png", "a/d.png" and "d.png". The nearest
  // folder wins, and a file found there of another kind ends the search with empty.
  for (std::filesystem::path folder = from; folder.has_relative_path();) {
    folder = folder.parent_path();
    const std::string name = (folder / path).lexically_normal();
    if (Contains(name)) return LoadAsset(name, type);
    for (const Weak<AssetBundle>& dependency : _dependencies) {
      if (dependency && dependency->Contains(name)) return dependency->LoadAsset(name, type);
    }
  }
  return nullptr;
}

void AssetBundle::Unload() {
  // The entries go before the buffer that they view.
  _files.Clear();
  _contents.Clear();
}

}  // namespace Engine
