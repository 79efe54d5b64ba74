/*
 * Places a ripple from a small ring of reused objects at each primary press, and hides them all
 * while the static switch is on.
 */
#include "game/ui/widgets/screen_tap_effect_controller.h"

#include "engine/input/input.h"
#include "engine/render/hit_test.h"
#include "engine/scene/rect_transform.h"

namespace Game {
namespace {

constexpr int RippleCount = 5;

}  // namespace

REGISTER(ScreenTapEffectController, _tapEffect);

void ScreenTapEffectController::Start() { _buffer = RingBuffer<RectTransform>(_tapEffect, RippleCount); }

void ScreenTapEffectController::LateUpdate() {
  if (Disabled) {
    for (const auto& ripple : _buffer.Buffers()) {
      if (ripple) ripple->SetActive(false);
    }
    // Leaving before the input is read means that a press made while disabled starts no ripple
    // later.
    return;
  }
  if (!Input::PrimaryDown()) return;
  if (const auto point = ScreenToLocalPoint(*GetRectTransform(), Input::PointerPosition())) {
    const auto ripple = _buffer.Get();
    // Moved before it is activated, so it does not show at its former place.
    ripple->SetLocalPosition(ToVector3(*point));
    ripple->SetActive(true);
  }
}

}  // namespace Game
