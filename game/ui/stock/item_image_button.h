#pragma once

#include "game/prelude.h"
#include "pumice/popup/elements.h"

namespace Game {

struct StockMaster;

/// A large button of a popup with the pictures of some items, which says why when it cannot be pressed.
class ItemImageButton : public BaseElement {
  COMPONENT(ItemImageButton, BaseElement);

 public:
  const Ref<Button>& GetButton() const { return _button; }
  void AddImage(const Ref<StockMaster>& stock);
  void SetText(std::string text);
  void SetDisableText(std::string text);
  void SetInteractable(bool isInteractable);

 private:
  Ref<RawImage> _imageBase;
  Ref<Text> _text;
  Ref<Button> _button;
  Ref<Text> _disableText;
};

}  // namespace Game
