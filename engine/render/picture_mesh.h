#pragma once

#include "engine/core/enum.h"
#include "engine/render/mesh.h"

namespace Engine {

class Sprite;

/// Radial fills sweep clockwise unless told otherwise.
ENUM(FillMethod, int, None, Horizontal, Vertical, Radial);
ENUM(FillOrigin, int, Start, Left, Right, Bottom, Top);

/// Adds a sprite whose border keeps its size, or shrinks evenly where the rectangle is too small for it.
void AddSliced(Mesh& mesh, Rect rect, Color color, const Sprite& sprite);

/// The part of `rect` that a horizontal or vertical fill covers.
Rect FilledPart(Rect rect, FillMethod method, FillOrigin origin, float amount);

/// Cuts a mesh down to what a fill of `rect` covers.
void ApplyFill(Mesh& mesh, Rect rect, FillMethod method, FillOrigin origin, bool clockwise, float amount);

}  // namespace Engine
