#pragma once

#include "engine/core/array.h"
#include "engine/math/color.h"

namespace Engine {

class Mesh;
class ModelAsset;

/// Adds a model's visible layers, deformed by the parameter values, in world units with y up.
void AddModelMesh(Mesh& mesh, const ModelAsset& model, const Array<float>& values, Color color);

}  // namespace Engine
