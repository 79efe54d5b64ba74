#include "game/live/stage/camera_adjuster.h"

#include "engine/render/screen.h"
#include "engine/scene/transform.h"

namespace Game {
namespace {

constexpr float StageAspect = 16.f / 9;
constexpr float StageHalfHeight = 5.4f;

}  // namespace

REGISTER(CameraAdjuster);

void CameraAdjuster::Awake() { Adjust(); }

void CameraAdjuster::LateUpdate() {
  if (Screen::Size() != _screen || Screen::SafeArea() != _safe) Adjust();
}

void CameraAdjuster::Adjust() {
  _screen = Screen::Size();
  _safe = Screen::SafeArea();
  const float scale = _screen.y / _safe.height * std::max(1.f, _safe.height * StageAspect / _safe.width);
  const float drop = StageHalfHeight * _safe.y / _screen.y;
  // What the camera was given for the shape before is taken back, so that moves made since are kept.
  const Vector3 position = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition({position.x, position.y + _drop - drop, position.z / _scale * scale});
  _scale = scale;
  _drop = drop;
}

}  // namespace Game
