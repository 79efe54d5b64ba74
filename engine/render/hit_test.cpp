/*
 * Answers what lies under a screen point, what is visible, and how points convert between the
 * screen and a rectangle. HitTest and VisibleGraphics build a new draw list on each call and walk
 * it in drawing order through ForEachScreenGraphic. Points go from the screen into a rectangle's
 * plane through Unproject, which serves graphics, masks and ScreenToLocalPoint alike.
 */
#include "engine/render/hit_test.h"

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"

namespace Engine {
namespace {

/// Only the matrix's x and y axes take part, so a z scale of 0 does no harm.
std::optional<Vector2> Unproject(const Matrix4& toClipSpace, Vector2 screenPoint) {
  // Pixels become device coordinates from -1 to 1: on a screen 1920 wide, x = 1440 gives 1440 /
  // 1920 * 2 - 1 = 0.5.
  const Vector2 device = screenPoint / Screen::Size() * 2 - Vector2::One;
  // Taking `device` times w off each column removes the perspective division, which leaves the
  // linear equation x * right + y * up + origin = 0, solved below by Cramer's rule.
  const auto relative = [&](Vector4 column) { return Vector2{column.x, column.y} - device * column.w; };
  const Vector2 right = relative(toClipSpace.columns[0]);
  const Vector2 up = relative(toClipSpace.columns[1]);
  const Vector2 origin = relative(toClipSpace.columns[3]);

  const float determinant = Cross(right, up);
  if (determinant == 0) return std::nullopt;
  const Vector2 local = Vector2{Cross(up, origin), Cross(origin, right)} / determinant;
  // The equation also has a solution for a plane behind the camera, where w is not positive, so
  // that one is dropped.
  const bool isInFront = (toClipSpace * Vector4{local.x, local.y, 0, 1}).w > 0;
  return isInFront ? std::optional(local) : std::nullopt;
}

// Walks from the innermost mask outwards and stops at the first that misses. Only the rectangles
// count, not rounded corners, and a null region lets every point through.
bool IsInsideMasks(const DrawPass& pass, const ClipRegion* region, Vector2 screenPoint) {
  for (; region; region = region->Outer) {
    const auto local = Unproject(pass.ViewProjection * region->ToWorld, screenPoint);
    if (!local || !region->Area.Contains(*local)) return false;
  }
  return true;
}

template <class Visitor>
void ForEachScreenGraphic(Visitor visit) {
  DrawList list;
  list.Build();
  for (const DrawPass& pass : list.Passes()) {
    // What a camera draws into a texture has no place of its own on the screen.
    if (pass.Camera && pass.Camera->TargetTexture()) continue;
    for (const DrawGroup* group : pass.Groups) {
      for (const DrawItem& item : group->Items) {
        if (item.Drawable->GetType().Is<Graphic>()) visit(pass, item, static_cast<Graphic&>(*item.Drawable));
      }
    }
  }
}

Matrix4 ToClipSpace(const RectTransform& rect) {
  const Ref<Canvas> canvas = Canvas::RootAbove(rect);
  const Ref<Camera> camera = canvas ? canvas->ViewingCamera() : nullptr;
  return (camera ? camera->ViewProjection() : Canvas::OverlayProjection()) * rect.LocalToWorld();
}

}  // namespace

Array<Ref<Graphic>> HitTest(Vector2 screenPoint) {
  Array<Ref<Graphic>> hits;
  ForEachScreenGraphic([&](const DrawPass& pass, const DrawItem& item, Graphic& graphic) {
    if (!item.BlocksRaycasts || !graphic.RaycastTarget()) return;
    const auto local = Unproject(pass.ViewProjection * item.ToWorld, screenPoint);
    if (local && graphic.IsHit(*local) && IsInsideMasks(pass, item.Clip, screenPoint)) hits.Add(&graphic);
  });
  // Hits were gathered in drawing order, so the last one lies on top.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Array<VisibleGraphic> VisibleGraphics() {
  Array<VisibleGraphic> visible;
  const Vector2 size = Screen::Size();
  ForEachScreenGraphic([&](const DrawPass& pass, const DrawItem& item, Graphic& graphic) {
    Rect box =
        ProjectToPixels(graphic.Area(), pass.ViewProjection * item.ToWorld, size).Intersection({0, 0, size.x, size.y});
    for (const ClipRegion* region = item.Clip; region; region = region->Outer) {
      box = box.Intersection(ProjectToPixels(region->Area, pass.ViewProjection * region->ToWorld, size));
    }
    if (item.Alpha > 0 && !box.IsEmpty()) visible.Add({&graphic, box, item.Alpha, item.Tint});
  });
  return visible;
}

std::optional<Vector2> ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint) {
  return Unproject(ToClipSpace(rect), screenPoint);
}

Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint) {
  // The reverse of the step in Unproject: device x = 0.5 on a width of 1920 gives 1.5 * 1920 / 2 =
  // 1440.
  return (ToClipSpace(rect).ProjectPoint(ToVector3(localPoint)).XY() + Vector2::One) * Screen::Size() / 2;
}

Rect ScreenRectOf(const RectTransform& rect) {
  return ProjectToPixels(rect.GetRect(), ToClipSpace(rect), Screen::Size());
}

}  // namespace Engine
