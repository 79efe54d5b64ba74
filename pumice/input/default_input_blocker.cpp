/*
 * Switches an image's raycast target on and off to follow the input block state.
 */
#include "pumice/input/default_input_blocker.h"

#include "engine/render/image.h"
#include "pumice/input/input_block_controller.h"

namespace Pumice {

REGISTER(DefaultInputBlocker, _image);

void DefaultInputBlocker::Awake() {
  // The signals tell only of changes, so a block that began before this object woke must be read
  // here.
  _image->SetRaycastTarget(InputBlockController::IsBlocking());
  InputBlockController::OnBlock().Subscribe(this, [this] { _image->SetRaycastTarget(true); });
  InputBlockController::OnRelease().Subscribe(this, [this] { _image->SetRaycastTarget(false); });
}

}  // namespace Pumice
