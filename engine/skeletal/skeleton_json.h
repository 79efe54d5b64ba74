#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/skeletal/atlas.h"
#include "engine/skeletal/lenient_json.h"
#include "engine/skeletal/skeleton.h"

namespace Engine::Skeletal {

/// Reads figures from JSON, which may hold stray commas:
///
///     {"bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 80, "length": 30}],
///      "slots": [{"name": "face", "bone": "head", "attachment": "face", "color": "ffffffff"}],
///      "skins": [{"name": "default", "attachments": {"face": {"face": {"width": 40, "height": 40}}}}],
///      "animations": {"nod": {"bones": {"head": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 8}]}}}}}
///
/// A bone has `parent`, `length`, `x`, `y`, `rotation`, `scaleX` and `scaleY`, and comes after its parent. An
/// attachment has `name` and `path` (both the entry's name unless given; the path names the region), `x`, `y`,
/// `rotation`, `scaleX`, `scaleY`, `width`, `height` and `color`. Bones take `rotate` (`angle`), `translate` and
/// `scale` (`x`, `y`) keys, slots `attachment` (`name`) and `color` keys; a key may ease with `"curve": "stepped"` or
/// `"smooth"`. Lengths are multiplied by the scale.
class SkeletonJson {
 public:
  /// Without atlases it reads only animations.
  SkeletonJson(std::vector<Ref<Atlas>> atlases, float scale) : _atlases(std::move(atlases)), _scale(scale) {}

  /// Throws FormatError, also for an attachment whose region no atlas has.
  Ref<SkeletonData> ReadSkeletonData(std::string_view text) const;
  /// Reads one animation's object and appends it to the figure's animations.
  Ref<Animation> ReadAnimation(const JsonValue& value, std::string_view name, SkeletonData& data) const;

 private:
  Ref<AtlasRegion> FindRegion(std::string_view path) const;

  std::vector<Ref<Atlas>> _atlases;
  float _scale;
};

}  // namespace Engine::Skeletal
