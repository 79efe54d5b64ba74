/*
 * Moves the knob to the input's position in each frame and drives the beam, its colour and the
 * glow from one value, _alpha, which runs towards 1 while the slider is held and back to 0
 * afterwards.
 */
#include "game/live/show/slider_view.h"

#include "engine/render/particle_system.h"
#include "game/live/input/input_manager.h"
#include "game/live/live_main_presenter.h"

namespace Game {

namespace {

// Per second, so a full fade takes 0.2 seconds.
constexpr float FadeSpeed = 5;

}  // namespace

REGISTER(SliderView, _lane, _normalLaneColor, _holdingLaneColor, _sliderPinks, _sliderParticle);

void SliderView::Start() { _inputManager = GetComponentInParent<LiveMainPresenter>()->GetInputManager(); }

void SliderView::LateUpdate() {
  const bool isHeld = _inputManager->IsHoldingSlider();
  Vector3 place = GetTransform()->LocalPosition();
  place.x = _inputManager->SliderObjectPositionX();
  GetTransform()->SetLocalPosition(place);

  // The height peaks halfway: _alpha at 0, 0.5 and 1 gives heights of 5, 102.5 and 5, while the
  // width grows from 0.25 to 1.14.
  _alpha = MoveTowards(_alpha, isHeld ? 1 : 0, FadeSpeed * Time::DeltaTime());
  // The beam shoots up and falls back as it fades either way.
  _lane->GetTransform()->SetLocalScale({_alpha * 0.89f + 0.25f, std::min(_alpha, 1 - _alpha) * 195 + 5, 1});
  _lane->SetTint(Lerp(_normalLaneColor, _holdingLaneColor, _alpha));
  for (const auto& glow : _sliderPinks) glow->SetTint(Color::White.WithAlpha(_alpha));
  _sliderParticle->SetEmissionEnabled(isHeld);
}

}  // namespace Game
