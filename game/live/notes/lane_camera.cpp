/*
 * Fits the camera to the touch frame again in every late update, so that a change of screen size
 * is followed.
 */
#include "game/live/notes/lane_camera.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/live/input/touch_space.h"

namespace Game {
namespace {

constexpr Vector2 FrameSize{19.2f, 10.8f};

}  // namespace

REGISTER(LaneCamera, _camera);

void LaneCamera::LateUpdate() {
  const TouchSpace space = TouchSpace::OfScreen();
  const auto toWorld = [&](Vector2 pixels) { return (space.FrameFromScreen(pixels) - Vector2::Half) * FrameSize; };
  const Vector2 center = toWorld(Screen::Size() / 2);
  // Half the visible height at z = 0, measured from the screen's centre to its edge.
  const float halfHeight = toWorld(Screen::Size()).y - center.y;
  const float z = GetTransform()->LocalPosition().z;
  GetTransform()->SetLocalPosition(ToVector3(center, z));
  // Needs the camera at a negative z: at -5.4, a half height of 5.4 gives 2 * atan(1), which is 90
  // degrees.
  _camera->SetFieldOfView(2 * std::atan2(halfHeight, -z) * RadToDeg);
}

}  // namespace Game
