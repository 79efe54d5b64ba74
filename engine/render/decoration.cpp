#include "engine/render/decoration.h"

namespace Engine {
namespace {

/// Plain rectangles have hard edges, so that neighbours leave no seam. Thinner ones would flicker and are smoothed.
constexpr float HairlineWidth = 8;

Color Faded(Color color, float alpha) { return color.WithAlpha(color.a * alpha); }

/// The angle is measured as if the rectangle were square, so that -45 always runs from corner to corner.
void Grade(std::span<Vertex> vertices, Color32 Vertex::* channel, Rect rect, Color from, Color to, float degrees) {
  // A fade to nothing keeps its hue, or it would pass through grey.
  if (to.a == 0) to = from.WithAlpha(0);
  const Vector2 direction = {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
  const float extent = std::abs(direction.x) + std::abs(direction.y);
  for (Vertex& vertex : vertices) {
    const float along = Dot((vertex.Position.XY() - rect.Center()) / rect.Size(), direction) / extent + 0.5f;
    vertex.*channel = ToColor32(Lerp(from, to, along));
  }
}

}  // namespace

void Decoration::AddDecorated(Mesh& mesh, Rect rect, Color color, const Ref<Texture>& texture, Rect uv) const {
  if (rect.IsEmpty() || color.a <= 0) return;
  if (_shadow > 0) {
    const Rect shadow = Rect::FromCenter(rect.Center() + _shadowOffset, rect.Size());
    mesh.AddShape(shadow,
                  {.Color = ToColor32(Faded(_shadowColor, color.a)), .Radii = _radius, .Softness = _shadow * 2});
  }

  const size_t first = mesh.Vertices.size();
  const bool isHairline = std::min(rect.width, rect.height) < HairlineWidth;
  if (!isHairline && _radius == Vector4::Zero && _outline <= 0 && _softness <= 0) {
    mesh.Begin(Shading::Picture, texture);
    mesh.AddQuad(rect, ToColor32(color), uv);
  } else {
    mesh.AddShape(rect,
                  {.Color = ToColor32(_hollow ? Color::Clear : color),
                   .Radii = _radius,
                   .OutlineWidth = std::max(_outline, 0.0f),
                   .OutlineColor = ToColor32(_hollow ? color : Faded(_outlineColor, color.a)),
                   .Softness = std::max(_softness, 0.0f)},
                  texture, uv);
  }
  if (_gradient) {
    Grade(std::span(mesh.Vertices).subspan(first), _hollow ? &Vertex::OutlineColor : &Vertex::Color, rect, color,
          Faded(*_gradient, color.a), _gradientAngle);
  }
}

}  // namespace Engine
