#pragma once

#include "game/prelude.h"
#include "pumice/popup/elements.h"

namespace Engine {
class Row;
}

// The game's additions to the ready-made parts of popups.
namespace Game {

struct StockMaster;

/// The bottom button of the main action.
class PrimaryButtonElement : public ButtonElement {
  COMPONENT(PrimaryButtonElement, ButtonElement);
};

/// The bottom button of a purchase, which shows what it costs.
class BuyButtonElement : public ButtonElement {
  COMPONENT(BuyButtonElement, ButtonElement);

 public:
  void SetStockCount(int count);
  /// For the stock's frameless icon.
  const Ref<Image>& StockImage() const { return _stockImage; }

 private:
  Ref<Image> _stockImage;
  Ref<Text> _stockCount;
};

/// The bottom button that shares what the popup shows.
class ShareButtonElement : public ButtonElement {
  COMPONENT(ShareButtonElement, ButtonElement);
};

/// An item with its count before and after some of it is spent.
class ConsumeStockElement : public BaseElement {
  COMPONENT(ConsumeStockElement, BaseElement);

 public:
  /// A negative amount is a gain. The count is what the player can spend, unless one is given.
  void Render(const Ref<StockMaster>& stock, int consumeNum, std::optional<int> currentNum = {});

 private:
  Ref<Image> _stockItemIcon;
  Ref<Text> _currentItemNumText;
  Ref<Text> _afterItemNumText;
};

/// An item's icon, name and count.
class StockNumElement : public BaseElement {
  COMPONENT(StockNumElement, BaseElement);

 public:
  Ref<StockNumElement> Render(const Ref<StockMaster>& stock, const std::string& prefix, int count);
  void SetNumTextColor(Color color);

 private:
  Ref<Image> _itemIcon;
  Ref<Text> _itemNameText;
  Ref<Text> _itemNumText;
};

/// A text with a warning line below it, if there is one.
class TextWithAttentionElement : public BaseElement {
  COMPONENT(TextWithAttentionElement, BaseElement);

 public:
  void Render(std::string text, std::string attention = {});

 private:
  Ref<Text> _text;
  Ref<Text> _attention;
};

class HorizontalLayoutElement : public BaseElement {
  COMPONENT(HorizontalLayoutElement, BaseElement);

 public:
  const Ref<Row>& LayoutGroup() const { return _layoutGroup; }

 private:
  Ref<Row> _layoutGroup;
};

/// A settings button in the window's header. Create it in the content and call `Initialize`.
class OptionButtonElement : public BaseElement {
  COMPONENT(OptionButtonElement, BaseElement);

 public:
  void Initialize();
  Observable<> OnClick() const;

 private:
  Ref<Button> _button;
  Vector2 _defaultPosition;
};

}  // namespace Game
