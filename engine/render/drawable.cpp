/*
 * Builds meshes lazily: changes only mark them dirty, and `Draw` rebuilds one once it may be in
 * sight, after `PrepareToDraw` has had the chance to order what filling needs.
 */
#include "engine/render/drawable.h"

#include "engine/core/failures.h"
#include "engine/render/batcher.h"

namespace Engine {

REGISTER(Drawable, _color, _tint, _material, _blend);

const Mesh& Drawable::CurrentMesh() {
  if (!_isDirty) return _mesh;
  _mesh.Clear();
  _bounds.reset();
  // Starts again from the set material, so replacements made by `FinishMesh` do not pile up over
  // rebuilds.
  _drawnMaterial = _material;
  Failures::Contain([this] {
    FillMesh(_mesh);
    FinishMesh(_mesh, _drawnMaterial);
  });
  _isDirty = false;
  return _mesh;
}

Mesh& Drawable::EditMesh() {
  // Builds first, or a pending rebuild would wipe out the caller's edits.
  CurrentMesh();
  _bounds.reset();
  return _mesh;
}

bool Drawable::WillFill(const Batcher& batcher, const DrawState& state) const {
  if (!_isDirty) return false;
  const auto reach = ReachBeforeFilling();
  return !reach || !batcher.Misses(*reach, state);
}

void Drawable::PrepareToDraw(const Batcher& batcher, const DrawState& state) {
  if (WillFill(batcher, state)) Failures::Contain([this] { OrderForFilling(); });
}

void Drawable::Draw(Batcher& batcher, DrawState state) {
  // It stays dirty while out of sight, and is tried again at the next draw.
  if (_isDirty && !WillFill(batcher, state)) return;
  CurrentMesh();
  if (!_bounds) _bounds = _mesh.Bounds();
  state.Tint = state.Tint * _tint;
  state.Material = _drawnMaterial.Get();
  state.Blend = _blend;
  batcher.Add(_mesh, *_bounds, state);
}

}  // namespace Engine
