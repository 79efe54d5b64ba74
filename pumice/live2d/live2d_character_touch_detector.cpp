/*
 * Reports a press when it lands on the character's body. The pointer is carried from the screen to
 * the display's rectangle, from there to a pixel of the model's own camera, and at last into the
 * model's space, where it is tested against a capsule.
 */
#include "pumice/live2d/live2d_character_touch_detector.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/hit_test.h"
#include "engine/render/image.h"
#include "pumice/live2d/live2d_character_cross_fader.h"

namespace Pumice::Addons::Live2D {
namespace {

// The body counts as an upright capsule about the model's origin.
constexpr float BodyRadius = 0.2f;
constexpr float BodyHeight = 1;

}  // namespace

REGISTER(Live2DCharacterTouchDetector);

void Live2DCharacterTouchDetector::Update() {
  if (Engine::Input::PrimaryDown() && TouchDetected()) _touched.OnNext();
}

bool Live2DCharacterTouchDetector::TouchDetected() const {
  const auto fader = GetComponent<Live2DCharacterCrossFader>();
  const RectTransform& display = *fader->CharaDisplay()->GetRectTransform();
  const std::optional<Vector2> local = ScreenToLocalPoint(display, Engine::Input::PointerPosition());
  if (!local) return false;

  const Camera& camera = *fader->Live2DCharaCamera();
  // Measured from the rectangle's lowest corner as a share of its size: the middle of the display
  // gives 0.5 and so the middle pixel of the camera's target.
  const Vector2 pixel = (*local - display.GetRect().Min()) / display.Size() * ToVector2(camera.TargetSize());
  const Vector3 point = GetTransform()->InverseTransformPoint(camera.ScreenToWorldPoint(ToVector3(pixel)));
  // The shaft reaches 0.3 up and down from the origin; beyond it the distance to the centre of the
  // round cap counts. The point (0.1, 0.4) lies 0.14 away and hits, (0.2, 0.45) lies 0.25 away and
  // misses. Depth plays no part.
  const float beyondShaft = std::max(std::abs(point.y) - (BodyHeight / 2 - BodyRadius), 0.f);
  return std::hypot(point.x, beyondShaft) <= BodyRadius;
}

}  // namespace Pumice::Addons::Live2D
