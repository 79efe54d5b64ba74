/*
 * Fills the game's own popup parts: item counts, a text with a warning, a price button and a
 * button for the header. The `Render` methods write straight into their child views and store
 * nothing themselves, so calling one again simply redraws the part. Icons are bound in the
 * background, and the texts do not wait for them.
 */
#include "game/ui/popup/popup_elements.h"

#include "engine/ui/line_layout.h"
#include "game/app/display/color_preset.h"
#include "game/app/extensions/number_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "pumice/popup/popup_animation.h"

namespace Game {

REGISTER(PrimaryButtonElement);
REGISTER(ShareButtonElement);
REGISTER(BuyButtonElement, _stockImage, _stockCount);
REGISTER(ConsumeStockElement, _stockItemIcon, _currentItemNumText, _afterItemNumText);
REGISTER(StockNumElement, _itemIcon, _itemNameText, _itemNumText);
REGISTER(TextWithAttentionElement, _text, _attention);
REGISTER(HorizontalLayoutElement, _layoutGroup);
REGISTER(OptionButtonElement, _button, _defaultPosition);

void BuyButtonElement::SetStockCount(int count) { _stockCount->SetText(ToCommaString(count)); }

void ConsumeStockElement::Render(const Ref<StockMaster>& stock, int consumeNum, std::optional<int> currentNum) {
  BindAsync(stock->GetFramelessIconAsync(), _stockItemIcon).Forget();
  // A given count of 0 is used as it is, because the test is whether there is a count, not whether
  // it is above zero.
  const int64_t current = currentNum ? *currentNum : stock->GetStockNumOnConsume();
  _currentItemNumText->SetText(ToCommaString(current));
  // With 500 in hand, spending 300 shows 200, and an amount of -50 shows 550.
  _afterItemNumText->SetText(ToCommaString(current - consumeNum));
  // Set on every call, white for no change included, so a redraw does not keep the colour of the
  // amount before it.
  _afterItemNumText->SetColor(consumeNum > 0   ? ColorPreset::DownwardColor
                              : consumeNum < 0 ? ColorPreset::UpwardColor
                                               : Color::White);
}

Ref<StockNumElement> StockNumElement::Render(const Ref<StockMaster>& stock, const std::string& prefix, int count) {
  BindAsync(stock->GetFramelessIconAsync(), _itemIcon).Forget();
  _itemNameText->SetText(GameText::PrefixedStockNum.Format(prefix, stock->Name));
  _itemNumText->SetText(ToCommaString(count));
  // Returns itself so that a caller can go on to `SetNumTextColor` in the same expression.
  return this;
}

void StockNumElement::SetNumTextColor(Color color) { _itemNumText->SetColor(color); }

void TextWithAttentionElement::Render(std::string text, std::string attention) {
  _text->SetText(std::move(text));
  // Must come before the next line, which moves `attention` away.
  _attention->SetActive(!attention.empty());
  _attention->SetText(std::move(attention));
}

void OptionButtonElement::Initialize() {
  // Finds the popup's animated root by walking up from the content, so the button must already sit
  // inside the popup. The position is set after the move because an anchored position is relative
  // to the parent.
  GetGameObject()->SetParent(GetComponentInParent<PopupAnimationBase>());
  GetRectTransform()->SetAnchoredPosition(_defaultPosition);
}

Observable<> OptionButtonElement::OnClick() const { return _button->OnClick(); }

}  // namespace Game
