#include "game/live/stage/camera_adjuster.h"

#include "engine/render/screen.h"
#include "engine/scene/transform.h"

namespace Game {
namespace {

constexpr float StageAspect = 16.f / 9;
constexpr float StageHalfHeight = 5.4f;

}  // namespace

REGISTER(CameraAdjuster);

void CameraAdjuster::Awake() {
  const Rect safe = Screen::SafeArea();
  const float screenHeight = Screen::Size().y;
  _scale = screenHeight / safe.height * std::max(1.f, safe.height * StageAspect / safe.width);
  const Vector3 position = GetTransform()->LocalPosition();
  GetTransform()->SetLocalPosition(
      {position.x, position.y - StageHalfHeight * safe.y / screenHeight, position.z * _scale});
}

}  // namespace Game
