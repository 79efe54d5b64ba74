/*
 * Sizes and places the outermost canvas of each tree to cover its target, and settles which mode,
 * camera and scale a canvas really uses. Enabled canvases stand in one shared list that the frame
 * loop walks in two phases, while most setters call `Fit` at once. `Fit` rests on `Mode`,
 * `TargetSize` and `ScaleFactor`, so these must agree on what happens when the camera is gone.
 */
#include "engine/render/canvas.h"

#include "engine/async/frame_loop.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

/// Deep enough that nothing turned about x or y is cut off.
constexpr float OverlayDepth = 1e5f;

// The vector is never freed, so a canvas destroyed during program exit can still take itself off
// it.
std::vector<Canvas*>& EnabledCanvases() {
  static auto* canvases = new std::vector<Canvas*>;
  return *canvases;
}

// Goes by index because the list may grow or shrink while a `Fit` runs, which could invalidate an
// iterator.
void FitAll() {
  for (size_t index = 0; index < EnabledCanvases().size(); ++index) EnabledCanvases()[index]->Fit();
}

const FrameLoop::System fitBeforeInput(Phase::Input, &FitAll);
const FrameLoop::System fitBeforeLayout(Phase::Cleanup, &FitAll);

}  // namespace

REGISTER(Canvas, _renderMode, _worldCamera, _planeDistance, _sortingOrder, _overrideSorting, _isFitted);
REGISTER(CanvasScaler, _referenceResolution, _match);
static const ImpliedComponent impliedCanvas(&TypeOf<Canvas>, {"sortingOrder"});
static const ImpliedComponent impliedScaler(&TypeOf<CanvasScaler>, {"referenceResolution"});

Canvas::~Canvas() { std::erase(EnabledCanvases(), this); }

void Canvas::OnEnable() {
  EnabledCanvases().push_back(this);
  Fit();
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

// Goes on to the top of the tree, and each canvas found replaces the one below it.
Ref<Canvas> Canvas::RootAbove(const Component& component) {
  Ref<Component> root;
  for (const GameObject* above = component.GetGameObject(); above; above = above->ParentOrNull()) {
    if (const auto canvas = above->GetComponent(StaticType())) root = canvas;
  }
  return static_cast<Canvas*>(root.Get());
}

Matrix4 Canvas::OverlayProjection() {
  return Matrix4::Ortho(0, Screen::Size().x, 0, Screen::Size().y, -OverlayDepth, OverlayDepth);
}

// When this returns Camera, `_worldCamera` is alive; `TargetSize` and `Fit` dereference it on that
// ground.
RenderMode Canvas::Mode() const {
  return _renderMode == RenderMode::Camera && !IsAlive(_worldCamera) ? RenderMode::Overlay : _renderMode;
}

void Canvas::SetMode(RenderMode mode) {
  _renderMode = mode;
  Fit();
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
  _worldCamera = camera;
  Fit();
}

Ref<Camera> Canvas::ViewingCamera() const {
  if (Mode() == RenderMode::Overlay) return nullptr;
  return IsAlive(_worldCamera) ? WorldCamera() : Camera::Main();
}

void Canvas::SetSortingOrder(int order) {
  _sortingOrder = order;
  _overrideSorting = true;
}

// Notes only that an order was given; the number itself is not read here.
bool Canvas::ReadAttribute(std::string_view name, std::string_view value) {
  if (name == "sortingOrder") _overrideSorting = true;
  return false;
}

Vector2 Canvas::TargetSize() const {
  return Mode() == RenderMode::Camera ? ToVector2(_worldCamera->TargetSize()) : Screen::Size();
}

// Without a scaler the longer side is held against 1920 and the shorter against 1080. A 1080x2400
// target gives 1.25 and 1, so the factor is 1 and the canvas measures 1080x2400.
float Canvas::ScaleFactor() const {
  const Vector2 size = TargetSize();
  if (const auto scaler = GetComponent<CanvasScaler>()) return scaler->ScaleFor(size);
  const Vector2 zoom = Vector2{std::max(size.x, size.y), std::min(size.x, size.y)} / CanvasScaler::StandardResolution;
  return std::min(zoom.x, zoom.y);
}

void Canvas::Fit() {
  RectTransform* rect = GetGameObject()->RectTransformOrNull();
  if (!rect || Mode() == RenderMode::World) return;
  if (RootAbove(*this) != this) {
    // The flag is cleared on the first pass, so a rectangle laid out by others afterwards is not
    // reset again.
    if (!std::exchange(_isFitted, false)) return;
    rect->SetAnchors(Vector2::Zero, Vector2::One);
    rect->SetOffsets(Vector2::Zero, Vector2::Zero);
    rect->SetLocalEulerAngles(Vector3::Zero);
    rect->SetLocalScale(1);
    return;
  }

  _isFitted = true;
  const Vector2 size = TargetSize() / ScaleFactor();
  rect->SetAnchors(Vector2::Half, Vector2::Half);
  rect->SetPivot(Vector2::Half);
  rect->SetSizeDelta(size);
  const Vector3 parentScale = rect->ParentOrNull() ? rect->ParentOrNull()->LossyScale() : Vector3::One;
  // Dividing by a zero scale would put infinities or NaN into the transform. The size is already
  // set by then.
  if (parentScale.x * parentScale.y * parentScale.z == 0) return;
  if (Mode() == RenderMode::Overlay) {
    // Dividing by the parent's scale cancels it: factor 1.5 under a parent of scale 2 gives a
    // local scale of 0.75.
    rect->SetLocalScale(Vector3::One * ScaleFactor() / parentScale);
    rect->SetPosition(ToVector3(Screen::Size() / 2));
    return;
  }
  const Transform& eye = *_worldCamera->GetTransform();
  // Makes the canvas's height span the view at the plane's distance: a view 10.8 units high and a
  // canvas 1080 high give 0.01.
  rect->SetLocalScale(Vector3::One * (_worldCamera->ViewHeightAt(_planeDistance) / size.y) / parentScale);
  rect->SetRotation(eye.Rotation());
  rect->SetPosition(eye.Position() + eye.Rotation() * Vector3::Forward * _planeDistance);
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  _referenceResolution = resolution;
  if (const auto canvas = GetComponent<Canvas>()) canvas->Fit();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  // The lower bound of 1 keeps a zero reference from dividing by zero. A 1920x1080 screen with a
  // 1000x1000 reference gives 1.92 and 1.08: Expand and Height take 1.08, Width takes 1.92.
  const Vector2 zoom = screenSize / Max(_referenceResolution, Vector2::One);
  if (_match == ScreenMatch::Expand) return std::min(zoom.x, zoom.y);
  return _match == ScreenMatch::Width ? zoom.x : zoom.y;
}

}  // namespace Engine
