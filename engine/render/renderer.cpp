/*
 * Builds the meshes of sprites and polygons and places them in the world. Sprite meshes are in
 * canvas pixels, which the draw state's matrix scales to units; polygon meshes are already in
 * units. The scale is refreshed on enabling and on each change of parent.
 */
#include "engine/render/renderer.h"

#include "engine/render/batcher.h"
#include "engine/render/canvas.h"
#include "engine/render/picture_mesh.h"

namespace Engine {

REGISTER(Renderer, _sortingOrder);
REGISTER(PixelRenderer);
REGISTER(SpriteRenderer, _sprite, _pixelSize, _flipX, _flipY, DECORATION_FIELDS);
REGISTER(MeshRenderer, _points, _colors);

void Renderer::OnParentChanged() { _unitsPerPixel = Canvas::RootAbove(*this) ? 1 : 1 / Sprite::DefaultPixelsPerUnit; }

// Scales only the three axes, so the object's position in the last column stays in world units.
Matrix4 PixelRenderer::PixelsToWorld() const {
  Matrix4 matrix = GetTransform()->LocalToWorld();
  for (int axis = 0; axis < 3; ++axis) matrix.columns[axis] *= UnitsPerPixel();
  return matrix;
}

void PixelRenderer::Draw(Batcher& batcher, DrawState state) {
  state.ToWorld = PixelsToWorld();
  Base::Draw(batcher, state);
}

void SpriteRenderer::FillMesh(Mesh& mesh) {
  // Puts the pivot at the origin: 200 pixels wide with a pivot of 0.25 spans -50 to 150.
  const Vector2 corner = -PixelSize() * (_sprite ? _sprite->Pivot : Vector2::Half);
  const Rect rect = Rect::FromMinMax(corner, corner + PixelSize());
  if (!_sprite) {
    AddDecorated(mesh, rect, _color);
  } else if (_sprite->Border == Vector4::Zero) {
    AddDecorated(mesh, rect, _color, _sprite->Texture, _sprite->Uv());
  } else {
    AddSliced(mesh, rect, _color, *_sprite);
  }
  // Mirrors about the pivot, not the middle: that span becomes -150 to 50.
  const Vector3 flip{_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f, 1};
  for (Vertex& vertex : mesh.Vertices) vertex.Position = vertex.Position * flip;
}

Mesh& MeshRenderer::Rebuild() {
  SetVerticesDirty();
  _points.Clear();
  _built.Clear();
  return _built;
}

bool MeshRenderer::ReadAttribute(std::string_view name, std::string_view value) {
  if (name != "texture") return false;
  ParseField(value, _material->MainTexture);
  return true;
}

void MeshRenderer::FillMesh(Mesh& mesh) {
  // Starts from what code built, then adds the polygon to it.
  mesh = _built;
  std::vector<Vertex> corners;
  for (int index = 0; index < _points.Count(); ++index) {
    corners.push_back({ToVector3(_points[index]), index < _colors.Count() ? ToColor32(_colors[index]) : White32});
  }
  const Rect bounds = BoundsOf(corners);
  // Stretches the texture over the bounds; the minimum avoids dividing by zero when the points
  // share an x or y.
  for (Vertex& corner : corners) corner.Uv = (corner.Position.XY() - bounds.Min()) / Max(bounds.Size(), {1e-6f, 1e-6f});
  mesh.AddPolygon(corners, UnitsPerPixel());
  if (_color == Color::White) return;
  for (Vertex& vertex : mesh.Vertices) vertex.Color = ToColor32(_color * vertex.Color);
}

}  // namespace Engine
