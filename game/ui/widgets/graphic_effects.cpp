/*
 * Shaders and components that change how a graphic is drawn. Bending and the gradient rewrite the
 * vertices of the mesh, while the hue shift, triangle and grey effects choose or adjust the
 * material. The values they use are fields that a layout can set.
 */
#include "game/ui/widgets/graphic_effects.h"

#include "engine/render/shader.h"

namespace Game {
namespace {

// The colour is split into a grey part along the axis and the chroma around it. 0.57735 is one
// over the root of three, which gives the axis length 1. Only the chroma is turned and scaled by
// the saturation, then brightness scales both. With 0, 100, 100 the colour comes out unchanged.
// The upper bound of the clamp is the alpha, as premultiplied colours need.
const Shader ShiftHsb("UI/ShiftHSB", R"(
  uniform vec3 _Hsb;
  vec4 Shade() {
    const vec3 grayAxis = vec3(0.57735);
    vec4 color = Standard();
    float angle = radians(_Hsb.x);
    vec3 gray = grayAxis * dot(grayAxis, color.rgb);
    vec3 chroma = (color.rgb - gray) * cos(angle) + cross(grayAxis, color.rgb) * sin(angle);
    return vec4(clamp((gray + chroma * _Hsb.y / 100.0) * _Hsb.z / 100.0, 0.0, color.a), color.a);
  }
)");

const Shader Triangle("UI/Triangle", R"(
  uniform float _Radius;
  uniform float _Thickness;
  vec4 Shade() {
    vec2 point = vUv * 2.0 - 1.0;
    float edge = max(abs(point.x) * 0.866 + point.y * 0.5, -point.y) - _Radius * 0.5;
    return Standard() * clamp(0.5 + (_Thickness - abs(edge)) / PixelSize(point), 0.0, 1.0);
  }
)",
                      "_Radius=0.75; _Thickness=0.01");

// The three weights add up to 1, so white stays white.
const Shader Grayscale("UI/Grayscale", R"(
  vec4 Shade() {
    vec4 color = Standard();
    return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
  }
)");

}  // namespace

REGISTER(DistortableImage, TopLeftPosition, BottomLeftPosition, TopRightPosition, BottomRightPosition);
REGISTER(ShiftHSBImage, _hsb);
REGISTER(ImageTriangle, _radius, _thickness);
REGISTER(UIGradient, _leftColor, _rightColor);
REGISTER(GrayscaleEffect);

void DistortableImage::FillMesh(Mesh& mesh) {
  Base::FillMesh(mesh);
  for (Vertex& vertex : mesh.Vertices) vertex.Position = ToVector3(Distort(vertex.Position.XY()), vertex.Position.z);
}

// Blends the four corner offsets by the point's place in the rectangle. If only the top right
// corner is moved, by (10, 0), the centre moves by half of a half of that, (2.5, 0).
Vector2 DistortableImage::Distort(Vector2 point) const {
  const Vector2 share = (point - Area().Min()) / Area().Size();
  const Vector2 bottom = BottomLeftPosition + (BottomRightPosition - BottomLeftPosition) * share.x;
  const Vector2 top = TopLeftPosition + (TopRightPosition - TopLeftPosition) * share.x;
  return point + bottom + (top - bottom) * share.y;
}

// The moved corners are taken clockwise from the top left, and the point must lie on the inner
// side of each edge. A point exactly on an edge is no hit.
bool DistortableImage::IsHit(Vector2 point) const {
  const Rect area = Area();
  const Vector2 corners[] = {Distort({area.XMin(), area.YMax()}), Distort(area.Max()),
                             Distort({area.XMax(), area.YMin()}), Distort(area.Min())};
  for (int index = 0; index < 4; ++index) {
    const Vector2 edge = corners[index] - corners[(index + 1) % 4];
    const Vector2 toCorner = corners[index] - point;
    if (!(edge.x * toCorner.y < edge.y * toCorner.x)) return false;
  }
  return true;
}

void ShiftHSBImage::FinishMesh(Mesh& mesh, Ref<Material>& material) {
  // Made on first use and kept, so a later change of the values only updates the vector.
  if (!_shiftMaterial) _shiftMaterial = New<Material>(ShiftHsb.Name());
  _shiftMaterial->SetVector("_Hsb", {_hsb.x, _hsb.y, _hsb.z});
  material = _shiftMaterial;
  Base::FinishMesh(mesh, material);
}

Ref<Material> ImageTriangle::ModifyMaterial(const Ref<Material>& material) {
  if (!material || !material->HasProperty("_Radius") || !material->HasProperty("_Thickness")) return material;
  // The copy keeps these values from reaching other graphics that share the material.
  const auto own = material->Clone();
  own->SetFloat("_Radius", _radius);
  own->SetFloat("_Thickness", _thickness);
  return own;
}

Ref<Material> GrayscaleEffect::ModifyMaterial(const Ref<Material>& material) {
  static const auto greys = Material::Parse(Grayscale.Name());
  return material ? material : greys;
}

void UIGradient::SetColor(Color left, Color right) {
  _leftColor = left;
  _rightColor = right;
  SetGraphicDirty();
}

void UIGradient::ModifyMesh(Mesh& mesh) {
  if (mesh.Indices.empty()) return;
  // The blend runs over the mesh's own width. It multiplies the colour already there, so white at
  // both ends changes nothing.
  const Rect bounds = mesh.Bounds();
  for (Vertex& vertex : mesh.Vertices) {
    const float share = InverseLerp(bounds.XMin(), bounds.XMax(), vertex.Position.x);
    vertex.Color = ToColor32(Color(vertex.Color) * Lerp(_leftColor, _rightColor, share));
  }
}

}  // namespace Game
