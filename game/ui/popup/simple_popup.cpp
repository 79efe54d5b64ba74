/*
 * Appends elements to the popup's stack, each call waiting for its element to be created before
 * filling it.
 */
#include "game/ui/popup/simple_popup.h"

#include "engine/ui/fitters.h"
#include "game/app/extensions/texture_extensions.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(SimplePopup, _stack);

Task<> SimplePopup::AddTextAsync(std::string message) {
  (co_await AddComponentAsync<TextElement>())->GetText()->SetText(message);
}

Task<> SimplePopup::AddScrollImageAsync(std::string path) {
  const auto scroll = co_await AddComponentAsync<ScrollElement>();
  const auto image = (co_await CreateComponentAsync<ImageElement>(scroll->GetScrollLayout()))->GetImage();
  // Held until the coroutine ends, so input stays blocked while the picture loads.
  const auto block = InputBlockController::BlockWhileHeld();
  co_await BindAsync(path, image);
  // Without a sprite the fitter keeps its aspect; one of 600 by 1200 gives 0.5.
  if (const auto& sprite = image->GetSprite()) {
    image->GetComponent<AspectFitter>()->SetAspect(sprite->Size().x / sprite->Size().y);
  }
}

}  // namespace Game
