/*
 * Turns a rig and its current parameter values into textured strips. The bindings are summed once
 * per deformer, then each layer's vertices pass from its own deformer up through the parents.
 * Positions and texture coordinates are flipped last, since both are reckoned downwards until
 * then.
 */
#include "engine/model/model_mesh.h"

#include "engine/math/scalar.h"
#include "engine/model/model_asset.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

/// A deformer with its bindings summed for one frame.
struct Deformation {
  Deformation(const ModelDeformer& deformer, const Array<float>& values) : Deformer(&deformer) {
    float degrees = 0;
    for (const ModelBinding& binding : deformer.Bindings) {
      const float value = values[binding.Index];
      Offset += Vector2{binding.X, binding.Y} * value;
      Scale += Vector2{binding.ScaleX, binding.ScaleY} * value;
      Bend += binding.Bend * value;
      degrees += binding.Rotation * value;
    }
    Turn = {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
  }

  Vector2 Apply(Vector2 point) const {
    const Vector2 pivot{Deformer->PivotX, Deformer->PivotY};
    Vector2 local = point - pivot;
    // Bending grows with the square of the distance below the pivot: halfway along the length, a
    // quarter of Bend applies. Points above the pivot stay unbent.
    const float hang = std::max(local.y, 0.f) / Deformer->Length;
    local = Vector2{local.x + Bend * hang * hang, local.y} * Scale;
    return pivot + Offset + Vector2{local.x * Turn.x - local.y * Turn.y, local.x * Turn.y + local.y * Turn.x};
  }

  const ModelDeformer* Deformer;
  Vector2 Offset;
  Vector2 Scale{1, 1};
  /// The cosine and sine of the rotation.
  Vector2 Turn;
  float Bend = 0;
};

float OpacityOf(const ModelLayer& layer, const Array<float>& values) {
  float opacity = 1;
  // Hidden may be above Shown: with Hidden 1 and Shown 0, a value of 0.25 gives 0.75. Equal ends
  // hide the layer.
  for (const ModelFade& fade : layer.Fades) opacity *= InverseLerp(fade.Hidden, fade.Shown, values[fade.Index]);
  return opacity;
}

}  // namespace

void AddModelMesh(Mesh& mesh, const ModelAsset& model, const Array<float>& values, Color color) {
  const ModelRig& rig = model.Rig();
  const auto deformations =
      rig.Deformers.Select([&](const ModelDeformer& deformer) { return Deformation(deformer, values); });
  const Vector2 atlasSize = model.Atlas()->Size();

  mesh.Begin(Shading::Picture, model.Atlas());
  for (const ModelLayer& layer : rig.Layers) {
    const Color32 tint = ToColor32(color.WithAlpha(color.a * OpacityOf(layer, values)));
    if (tint.a == 0) continue;

    const auto addVertex = [&](Vector2 pixel) {
      Vector2 point = Vector2{layer.X, layer.Y} + pixel / rig.AtlasScale;
      // Loading the rig accepts a parent only from earlier in the list, so the walk ends at -1.
      for (int index = layer.DeformerIndex; index >= 0; index = rig.Deformers[index].ParentIndex) {
        point = deformations[index].Apply(point);
      }
      const Vector2 uv = (ToVector2({layer.AtlasX, layer.AtlasY}) + pixel) / atlasSize;
      return mesh.AddVertex({.Position = ToVector3(Vector2{point.x, rig.CenterY - point.y} / rig.UnitsPerWorld),
                             .Color = tint,
                             .Uv = {uv.x, 1 - uv.y}});
    };
    const Vector2 size = ToVector2({layer.AtlasWidth, layer.AtlasHeight});
    for (int row = 0; row <= layer.Rows; ++row) {
      const float top = size.y * static_cast<float>(row) / static_cast<float>(layer.Rows);
      const uint32_t left = addVertex({0, top});
      const uint32_t right = addVertex({size.x, top});
      // The first row has none above to join. After it, each row adds left and then right, so left
      // - 2 and right - 2 are the corners above: counted from the layer's first vertex, row 1
      // makes the triangles 0, 1, 3 and 0, 3, 2.
      if (row == 0) continue;
      mesh.AddTriangle(left - 2, right - 2, right);
      mesh.AddTriangle(left - 2, right, left);
    }
  }
}

}  // namespace Engine
