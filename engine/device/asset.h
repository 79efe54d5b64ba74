#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/async/task.h"
#include "engine/core/array.h"
#include "engine/core/ref.h"

namespace Engine {

class AssetBundle;

/// A file read as UTF-8.
struct TextAsset : RefCounted {
  explicit TextAsset(std::string text) : Text(std::move(text)) {}
  std::string Text;
};

/// A file as it is.
struct BytesAsset : RefCounted {
  explicit BytesAsset(Bytes data) : Data(std::move(data)) {}
  Bytes Data;
};

/// A file on its way to becoming an asset.
struct AssetSource {
  std::string Name;
  std::span<const uint8_t> Data;
  /// The bundle that holds it and whatever it refers to; empty for a loose file.
  Ref<AssetBundle> Bundle;
};

/// The kind of asset that a caller asks for.
class AssetType {
 public:
  /// Answers empty when the file is of another kind, and throws when it is of this kind but damaged.
  using Importer = Ref<RefCounted> (*)(const AssetSource& source);

  template <class T>
  static AssetType Of() {
    return AssetType(typeid(T), [](const RefCounted* asset) { return dynamic_cast<const T*>(asset) != nullptr; });
  }

  /// Teaches every loader a kind of file. Texts, bytes, textures, sprites and object templates are known already.
  ///
  ///     const AssetType::Registration modelFiles(AssetType::Of<Model>(), &ImportModel);
  struct Registration {
    Registration(const AssetType& type, Importer importer);
  };

  bool IsImportable() const;
  /// Empty for a kind that no file gives.
  Ref<RefCounted> Import(const AssetSource& source) const;
  /// `Import` of a loose file, with a picture unpacked on a worker thread: pictures then come in side by side, and the
  /// frames go on meanwhile. A damaged one still throws.
  static Task<Ref<RefCounted>> ImportAsync(AssetType type, std::string name, Bytes data);
  /// While a file out of a bundle is being imported, the asset that it names by `path` (see
  /// `AssetBundle::LoadReferenced`); otherwise empty.
  Ref<RefCounted> LoadReferenced(std::string_view path) const;
  bool Matches(const Ref<RefCounted>& asset) const { return _matches(asset.Get()); }

  bool operator==(const AssetType& other) const { return *_type == *other._type; }

 private:
  AssetType(const std::type_info& type, bool (*matches)(const RefCounted*)) : _type(&type), _matches(matches) {}

  const std::type_info* _type;
  bool (*_matches)(const RefCounted*);
};

}  // namespace Engine
