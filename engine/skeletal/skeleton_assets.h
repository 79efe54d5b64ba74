#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/skeletal/atlas.h"
#include "engine/skeletal/skeleton.h"

namespace Engine {
class Material;
}

namespace Engine::Skeletal {

/// An atlas text and the materials of its pages. A page draws with the material whose texture is named like the
/// page's file, without folders and extension; a page with no such material has none.
class AtlasAsset : public RefCounted {
 public:
  std::string AtlasText;
  std::vector<Ref<Material>> Materials;

  /// Parsed on the first request, with texture coordinates the engine's way up. Throws FormatError.
  virtual Ref<Atlas> GetAtlas();
  /// The material for a page's bare file name, or none.
  Ref<Material> FindMaterial(std::string_view pageName) const;

 protected:
  Ref<Atlas> _atlas;
};

/// A figure's text with the atlases its attachments come from, read once on the first request.
class SkeletonDataAsset : public RefCounted {
 public:
  std::vector<Ref<AtlasAsset>> AtlasAssets;
  /// Empty when the figure's file was missing.
  std::string SkeletonJsonText;
  float Scale = 1;

  /// None when there is no text. Throws FormatError for a text that does not read.
  Ref<SkeletonData> GetSkeletonData();

 private:
  Ref<SkeletonData> _data;
};

}  // namespace Engine::Skeletal
