/*
 * Turns the scene tree into sorted passes. `Build` walks the active objects depth first, gathering
 * cameras and filling groups with items, then has `AddPass` pick and sort the groups for each
 * camera. What is inherited travels down in a `Context` passed by value, so siblings do not affect
 * each other. Passes point to groups, and items to clips and scene objects, so all of it holds
 * only until the next `Build` or a change to the scene.
 */
#include "engine/render/draw_list.h"

#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/mask.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

template <class T>
T* As(Component& component, const Type& type) {
  return type.Is<T>() ? static_cast<T*>(&component) : nullptr;
}

// A group without a canvas counts as World. Layers matter in that case alone: overlay and camera
// canvases are matched by the camera itself.
bool IsSeenBy(const DrawGroup& group, const Camera* camera) {
  switch (group.Canvas ? group.Canvas->Mode() : RenderMode::World) {
    case RenderMode::Overlay: return camera == nullptr;
    case RenderMode::Camera: return group.Canvas->WorldCamera().Get() == camera;
    default: return camera && camera->Sees(group.Layer);
  }
}

}  // namespace

void DrawList::Build() {
  _groupCount = 0;
  _clips.clear();
  _cameras.Clear();
  _passes.clear();
  for (const auto& root : Scene::AllRoots()) {
    if (root->IsActiveInHierarchy()) Visit(*root, {});
  }

  // False sorts before true, so cameras with a target texture come first and their pictures are
  // ready for those that draw to the screen.
  const auto cameras =
      _cameras.OrderBy([](const Camera* camera) { return std::pair(!camera->TargetTexture(), camera->Depth()); });
  for (Camera* camera : cameras) AddPass(camera);
  AddPass(nullptr);
}

// Drawables are collected first and added after the loop, so a group, mask or canvas counts for
// its whole object wherever it stands among the components.
void DrawList::Visit(GameObject& object, Context context) {
  Mask* mask = nullptr;
  // One vector serves the whole recursion. It is used up before the children are visited, since
  // they clear it.
  _drawables.clear();
  for (const auto& component : object.Components()) {
    if (component.Untyped() == object.GetTransform()) continue;
    const Type& type = component->GetType();
    const bool isEnabled = component->IsActiveAndEnabled();
    if (auto* drawable = As<Drawable>(*component, type)) {
      if (isEnabled) _drawables.push_back(drawable);
    } else if (auto* canvas = As<Canvas>(*component, type)) {
      // Leaves before any item is added or any child visited.
      if (!isEnabled) return;
      EnterCanvas(*canvas, object, context);
    } else if (!isEnabled) {
      continue;
    } else if (const auto* group = As<CanvasGroup>(*component, type)) {
      // With 0.5 from above and 0.8 of its own the result is 0.4, or 0.8 if it ignores parent
      // groups. The tint is multiplied in either case.
      context.Alpha = (group->IgnoresParentGroups() ? 1 : context.Alpha) * group->Alpha();
      context.Tint = context.Tint * group->Tint();
      context.BlocksRaycasts = (group->IgnoresParentGroups() || context.BlocksRaycasts) && group->BlocksRaycasts();
    } else if (auto* camera = As<Camera>(*component, type)) {
      _cameras.Add(camera);
    } else if (type.Is<Mask>() && object.RectTransformOrNull()) {
      mask = static_cast<Mask*>(component.Get());
    }
  }

  const Matrix4& toWorld = object.GetTransform()->LocalToWorld();
  for (Drawable* drawable : _drawables) {
    DrawGroup* group = context.Group;
    // Outside a canvas each renderer gets a group of its own, and any other drawable is left out.
    if (const auto* renderer = group ? nullptr : As<Renderer>(*drawable, drawable->GetType())) {
      group = &AddGroup(nullptr, renderer->SortingOrder(), object);
    }
    // A mask that hides its graphic still leaves the item in the list with alpha 0, so hit testing
    // can find it.
    const float alpha = mask && !mask->ShowsGraphic() ? 0 : context.Alpha;
    if (group) group->Items.push_back({drawable, toWorld, alpha, context.BlocksRaycasts, context.Clip, context.Tint});
  }

  // Set after the object's own items are added, so the mask clips only what is below it. The deque
  // keeps earlier regions in place, as items hold pointers to them.
  if (mask)
    context.Clip = &_clips.emplace_back(ClipRegion{context.Clip, mask, toWorld, object.GetRectTransform()->GetRect()});
  for (const auto& child : object.Children()) {
    if (child->IsActiveSelf()) Visit(*child, context);
  }
}

// A nested canvas that overrides sorting gets a new group without clips, but keeps the outermost
// canvas for its mode and position, and the alpha and tint inherited so far.
void DrawList::EnterCanvas(Canvas& canvas, GameObject& object, Context& context) {
  if (context.Canvas && !canvas.OverridesSorting()) return;
  if (!context.Canvas) context.Canvas = &canvas;
  context.Group = &AddGroup(context.Canvas, canvas.SortingOrder(), object);
  context.Clip = nullptr;
}

DrawGroup& DrawList::AddGroup(const Canvas* canvas, int sortingOrder, GameObject& object) {
  // Growing a deque at its end moves no element, so the group pointers held by contexts further up
  // stay valid.
  if (_groupCount == _groups.size()) _groups.emplace_back();
  DrawGroup& group = _groups[_groupCount++];
  group.Canvas = canvas;
  group.SortingOrder = sortingOrder;
  // An object without a layer of its own is on its parent's.
  const GameObject* layered = &object;
  while (layered->Layer() == 0 && layered->ParentOrNull()) layered = layered->ParentOrNull();
  group.Layer = layered->Layer();
  group.Position = (canvas ? canvas->GetTransform() : object.GetTransform())->Position();
  group.Items.clear();
  return group;
}

void DrawList::AddPass(Camera* camera) {
  const Vector3 forward = camera ? camera->GetTransform()->Rotation() * Vector3::Forward : Vector3::Zero;
  std::vector<std::tuple<int, float, size_t>> order;
  for (size_t index = 0; index < _groupCount; ++index) {
    const DrawGroup& group = _groups[index];
    // The camera's own position is left out, as it would shift all distances equally. For the
    // overlay the direction is zero, so the distance does not count.
    const float distance = Dot(group.Position, forward);
    // Negated so that the farther comes first: 10 and 4 become -10 and -4. Equal entries fall back
    // to the index, which is tree order. A NaN would break the ordering that the sort relies on.
    if (IsSeenBy(group, camera)) order.emplace_back(group.SortingOrder, std::isnan(distance) ? 0 : -distance, index);
  }
  std::ranges::sort(order);

  DrawPass& pass = _passes.emplace_back(camera ? DrawPass{camera, camera->ViewProjection(), camera->TargetSize()}
                                               : DrawPass{nullptr, Canvas::OverlayProjection(), Screen::Resolution()});
  for (const auto& entry : order) pass.Groups.push_back(&_groups[std::get<size_t>(entry)]);
}

}  // namespace Engine
