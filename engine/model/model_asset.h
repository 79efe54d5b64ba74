#pragma once

#include <span>

#include "engine/model/model_rig.h"
#include "engine/render/texture.h"

namespace Engine {

/// A ".model" file: a rig and its atlas. Any number of `CharacterModel`s may show one.
class ModelAsset : public RefCounted {
 public:
  /// Throws `FormatError` for a truncated or damaged file.
  explicit ModelAsset(std::span<const uint8_t> file);

  /// The atlas is a picture file of any kind that `Bitmap::Decode` reads.
  static std::vector<uint8_t> Write(const ModelRig& rig, std::span<const uint8_t> atlas);

  const ModelRig& Rig() const { return _rig; }
  const Ref<Texture>& Atlas() const { return _atlas; }

 private:
  ModelRig _rig;
  Ref<Texture> _atlas;
};

/// A template inside a bundle names a model of that bundle by its file name.
void ParseField(std::string_view text, Ref<ModelAsset>& value);

}  // namespace Engine
