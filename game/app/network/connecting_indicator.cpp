/*
 * Makes _indicator follow the input block, from its state at Awake and then through each block and
 * release.
 */
#include "game/app/network/connecting_indicator.h"

#include "engine/render/canvas.h"
#include "pumice/input/input_block_controller.h"

namespace Game {

REGISTER(ConnectingIndicator, _indicator);

bool ConnectingIndicator::IsShowing() const {
  // A block sets the indicator's flag even while the canvas is disabled, so both count.
  return GetComponent<Canvas>()->IsEnabled() && _indicator->IsActiveSelf();
}

void ConnectingIndicator::Awake() {
  _indicator->SetActive(InputBlockController::IsBlocking());
  InputBlockController::OnBlock().Subscribe(this, [this] { _indicator->SetActive(true); });
  InputBlockController::OnRelease().Subscribe(this, [this] { _indicator->SetActive(false); });
}

}  // namespace Game
