/*
 * Builds atlases and figure data on first request and keeps them, so later calls return the same
 * object. A figure gets its atlases first, because attachments look up their regions while the
 * JSON is read.
 */
#include "engine/skeletal/skeleton_assets.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/skeletal/skeleton_json.h"

namespace Engine::Skeletal {

Ref<Material> AtlasAsset::FindMaterial(std::string_view pageName) const {
  for (const auto& material : Materials) {
    if (material && material->MainTexture && material->MainTexture->Name == pageName) return material;
  }
  return nullptr;
}

Ref<Atlas> AtlasAsset::GetAtlas() {
  if (!_atlas) {
    _atlas = Atlas::Parse(AtlasText, [this](std::string_view pageName) { return FindMaterial(pageName); });
    // Stays inside the branch so that the kept atlas is flipped only once.
    _atlas->FlipV();
  }
  return _atlas;
}

Ref<SkeletonData> SkeletonDataAsset::GetSkeletonData() {
  if (_data || SkeletonJsonText.empty()) return _data;
  std::vector<Ref<Atlas>> atlases;
  for (const auto& asset : AtlasAssets) atlases.push_back(asset->GetAtlas());
  _data = SkeletonJson(std::move(atlases), Scale).ReadSkeletonData(SkeletonJsonText);
  return _data;
}

}  // namespace Engine::Skeletal
