/*
 * Works out what a camera sees, converts points between world and target pixels, and runs the post
 * effects on its game object. ViewHeightAt is the one source of the view's size: both
 * ViewProjection and ScreenToWorldPoint build on it, so drawing and picking agree. Effects are
 * looked up afresh on each call, and only active, enabled ones count.
 */
#include "engine/render/camera.h"

#include "engine/core/failures.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float NearPlane = 0.1f;
constexpr float FarPlane = 1000;

Array<Ref<PostEffect>> EnabledEffects(const Camera& camera) {
  return camera.GetGameObject()->GetComponents<PostEffect>().Where(
      [](const Ref<PostEffect>& effect) { return effect->IsActiveAndEnabled(); });
}

// Leaves out the transform's scale, so that scaling the camera's object does not stretch the view.
Matrix4 EyeToWorld(const Transform& eye) { return Matrix4::Trs(eye.Position(), eye.Rotation(), Vector3::One); }

}  // namespace

REGISTER(Camera, _orthographic, _orthographicSize, _fieldOfView, _minAspect, _depth, _cullingMask, _background);
REGISTER(PostEffect, _material);

// The greatest depth wins, and among equals the one found last. Cameras that draw into a texture
// do not count, and the result is null when none is left.
Ref<Camera> Camera::Main() {
  Ref<Camera> main;
  for (const auto& camera : Scene::FindComponents<Camera>()) {
    if (camera->IsEnabled() && !camera->_targetTexture && (!main || camera->_depth >= main->_depth)) main = camera;
  }
  return main;
}

Vector2Int Camera::TargetSize() const {
  return _targetTexture ? Vector2Int{_targetTexture->Width(), _targetTexture->Height()} : Screen::Resolution();
}

float Camera::Aspect() const {
  const Vector2 size = ToVector2(TargetSize());
  return size.x / size.y;
}

// `_orthographicSize` is half the height. On a target narrower than `_minAspect` the view grows
// taller to keep its width: with 1.5 wanted and 0.75 given, the height doubles.
float Camera::ViewHeightAt(float distance) const {
  const float half = _orthographic ? _orthographicSize : distance * std::tan(_fieldOfView * DegToRad / 2);
  return 2 * half * std::max(1.0f, _minAspect / Aspect());
}

Matrix4 Camera::ViewProjection() const {
  // At distance 1 half the height is the tangent of half the angle, so the arctangent below gives
  // the angle with the widening for `_minAspect` included: 90 degrees gives 1 and stays 90, but
  // doubled to 2 it becomes about 127.
  const float top = ViewHeightAt(1) / 2;
  const float right = top * Aspect();
  const Matrix4 projection = _orthographic
                                 ? Matrix4::Ortho(-right, right, -top, top, -FarPlane, FarPlane)
                                 : Matrix4::Perspective(2 * std::atan(top) * RadToDeg, Aspect(), NearPlane, FarPlane);
  return projection * EyeToWorld(*GetTransform()).Inverse();
}

// The z is the distance along the eye's axis in world units, not the projected depth, as
// ScreenToWorldPoint needs it for the way back.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector2 pixel = (ViewProjection().ProjectPoint(world).XY() + Vector2::One) * ToVector2(TargetSize()) / 2;
  return ToVector3(pixel, EyeToWorld(*GetTransform()).Inverse().MultiplyPoint(world).z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 size = ToVector2(TargetSize());
  // World units per pixel at that distance: a view 10 high on 500 pixels has 0.02, so 100 pixels
  // right of the centre are 2 units.
  const Vector2 inView = (screen.XY() - size / 2) * (ViewHeightAt(screen.z) / size.y);
  return EyeToWorld(*GetTransform()).MultiplyPoint(ToVector3(inView, screen.z));
}

bool Camera::HasPostEffect() const { return EnabledEffects(*this).Any(); }

std::optional<int> Camera::PostEffectReach() const {
  int reach = 0;
  for (const auto& effect : EnabledEffects(*this)) {
    const std::optional<int> own = effect->Reach();
    if (!own) return std::nullopt;
    // Each effect reads what the one before it wrote, so reaches add up: 3 and 5 pixels make 8.
    reach += *own;
  }
  return reach;
}

// Every effect reads `source` and writes `result`, so before each but the first the result is
// copied back, which overwrites the source. Without any enabled effect, `result` is left
// untouched.
void Camera::ApplyPostEffect(const Ref<RenderTexture>& source, const Ref<RenderTexture>& result) const {
  for (bool isFirst = true; const auto& effect : EnabledEffects(*this)) {
    if (!std::exchange(isFirst, false)) Rendering::Blit(result, source);
    Failures::Contain([&] { effect->Render(source, result); });
  }
}

bool Camera::ReadAttribute(std::string_view name, std::string_view value) {
  if (name == "fieldOfView") _orthographic = false;
  if (name != "layers") return false;
  // The list replaces the mask instead of adding to it: "0 3" gives 1 + 8 = 9, and an empty list
  // no layers.
  _cullingMask = 0;
  for (const std::string& word : SplitWords(value)) {
    int layer = 0;
    ParseField(word, layer);
    if (layer < 0 || layer >= 32) throw FormatError("Layers run from 0 to 31.");
    _cullingMask |= 1 << layer;
  }
  return true;
}

void PostEffect::Render(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
  Rendering::Blit(source, destination, _material);
}

}  // namespace Engine
