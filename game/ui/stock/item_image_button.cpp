/*
 * Copies a template image for each picture added, and shows the explaining text just while the
 * button cannot be pressed.
 */
#include "game/ui/stock/item_image_button.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/masters/items/stock_master.h"

namespace Game {

REGISTER(ItemImageButton, _imageBase, _text, _button, _disableText);

void ItemImageButton::AddImage(const Ref<StockMaster>& stock) {
  // The template stays in place for the next call, so pictures add up and are not replaced. The
  // texture is not waited for.
  const auto image = InstantiateBeside(_imageBase);
  image->SetActive(true);
  BindAsync(stock->GetTextureAsync(), image).Forget();
}

void ItemImageButton::SetText(std::string text) { _text->SetText(std::move(text)); }
void ItemImageButton::SetDisableText(std::string text) { _disableText->SetText(std::move(text)); }

void ItemImageButton::SetInteractable(bool isInteractable) {
  _button->SetInteractable(isInteractable);
  _disableText->SetActive(!isInteractable);
}

}  // namespace Game
