/*
 * Asks the player to confirm spending an item and, where the model allows, to pick how many
 * multiples of it. The spinner and the preview meet in `ShowAmount`, which stores the amount it
 * draws, so the result matches what was last shown. `_model` must be stored first, since both
 * helpers read it.
 */
#include "game/ui/popup/consume_stock_popup.h"

#include "game/app/sound/sound_player.h"
#include "game/masters/items/stock_master.h"
#include "game/ui/popup/popup_elements.h"
#include "pumice/ui/spinner.h"

namespace Game {

REGISTER(ConsumeStockPopup, _textDescription, _spinner, _consumeStockElement);

Task<ConsumeStockPopup::Choice> ConsumeStockPopup::ShowAsync(ConsumeStockPopupModel model, std::string cancelCaption,
                                                             std::string okCaption) {
  _model = model;
  SetTitle(model.Title);
  _textDescription->Render(model.Text, model.AttentionText);
  ShowAmount(model.ConsumeNum);
  _spinner->SetActive(model.MaxConsumeNum > 0);
  if (model.MaxConsumeNum > 0) OfferMultiples();

  const auto cancel = co_await (cancelCaption.empty() ? AddCancelButtonAsync() : AddCloseButtonAsync(cancelCaption));
  const auto ok = co_await AddCloseButtonAsync(okCaption, true);
  // Cancel is index 0 and OK index 1, which is why the answer is compared with 1 below.
  const auto answer = WhenAny(cancel->OnClick().FirstAsync(), ok->OnClick().FirstAsync());
  co_await Base::ShowAsync();

  const bool isDecided = co_await answer == 1;
  co_await WaitHideAsync();
  // The amount is filled in after a cancel too, so callers must look at `IsDecided` first.
  co_return {isDecided, _amount};
}

void ConsumeStockPopup::OfferMultiples() {
  const int step = _model.ConsumeNum;
  // Rounds the stock down to whole steps: 17 in stock with a step of 5 gives 15, and a
  // `MaxConsumeNum` of 10 then lowers the limit to 10.
  const int affordable = Divide(_model.StockMaster->GetStockNumOnConsume(), step) * step;
  _spinner->SetSteps({static_cast<float>(step)});
  _spinner->SetMin(static_cast<float>(step));
  _spinner->SetMax(static_cast<float>(std::min(_model.MaxConsumeNum, affordable)));
  _spinner->SetValue(_spinner->Min());
  AddSE(_spinner->OnValueChanged(), OutgameSE::Select, 1).Subscribe(this, [this] { ShowAmount(_spinner->IntValue()); });
}

void ConsumeStockPopup::ShowAmount(int amount) {
  _amount = amount;
  _consumeStockElement->Render(_model.StockMaster, amount);
}

}  // namespace Game
