#include "engine/render/renderer.h"

#include "engine/render/batcher.h"
#include "engine/render/canvas.h"
#include "engine/render/picture_mesh.h"

namespace Engine {

REGISTER(Renderer, _sortingOrder);
REGISTER(PixelRenderer);
REGISTER(SpriteRenderer, _sprite, _pixelSize, _flipX, _flipY, DECORATION_FIELDS);
REGISTER(MeshRenderer, _points, _colors);

void PixelRenderer::OnParentChanged() {
  _unitsPerPixel = Canvas::RootAbove(*this) ? 1 : 1 / Sprite::DefaultPixelsPerUnit;
}

Matrix4 PixelRenderer::PixelsToWorld() const {
  Matrix4 matrix = GetTransform()->LocalToWorld();
  for (int axis = 0; axis < 3; ++axis) matrix.columns[axis] *= _unitsPerPixel;
  return matrix;
}

void PixelRenderer::Draw(Batcher& batcher, DrawState state) {
  state.ToWorld = PixelsToWorld();
  Base::Draw(batcher, state);
}

void SpriteRenderer::FillMesh(Mesh& mesh) {
  const Vector2 corner = -PixelSize() * (_sprite ? _sprite->Pivot : Vector2::Half);
  const Rect rect = Rect::FromMinMax(corner, corner + PixelSize());
  if (!_sprite) {
    AddDecorated(mesh, rect, _color);
  } else if (_sprite->Border == Vector4::Zero) {
    AddDecorated(mesh, rect, _color, _sprite->Texture, _sprite->Uv());
  } else {
    AddSliced(mesh, rect, _color, *_sprite);
  }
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
  mesh = _built;
  for (int corner = 0; corner < _points.Count(); ++corner) {
    const Color32 color = corner < _colors.Count() ? ToColor32(_colors[corner]) : White32;
    const uint32_t last = mesh.AddVertex({ToVector3(_points[corner]), color});
    if (corner >= 2) mesh.AddTriangle(0, last - 1, last);
  }
  if (_color == Color::White) return;
  for (Vertex& vertex : mesh.Vertices) vertex.Color = ToColor32(_color * vertex.Color);
}

}  // namespace Engine
