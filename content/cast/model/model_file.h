#pragma once

#include "content/generator/recipe.h"
#include "engine/model/model_rig.h"

namespace Content {

class Figure;

/// Draws the rig's layers from a figure, packs them into an atlas and returns the model's file.
Bytes MakeModelFile(const Figure& figure, Engine::ModelRig rig);

}  // namespace Content
