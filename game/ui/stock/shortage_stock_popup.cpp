#include "game/ui/stock/shortage_stock_popup.h"

#include "game/app/display/color_preset.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/popup_elements.h"
#include "game/ui/popup/simple_popup.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

Task<bool> ShortageStockPopup::ShowAsync(Ref<StockMaster> stock, int requiredNum, bool isMultiLiveNow) {
  const bool offersShop = StockMaster::DiamondIds.Contains(stock->Id) && !isMultiLiveNow;
  const std::string question = offersShop ? "\n" + GameText::GoToDiamondShopConfirm.ToString() : "";

  const auto popup = co_await PopupCreator::CreateAsync<SimplePopup>();
  popup->SetTitle(GameText::NotEnoughItems.Format(stock->Name));
  co_await popup->AddTextAsync(GameText::NotEnoughItemsMessage.Format(stock->Name, question));

  const auto amounts = co_await popup->AddComponentAsync<VerticalLayout>();
  const auto required = co_await popup->CreateComponentAsync<StockNumElement>(amounts);
  const auto owned = co_await popup->CreateComponentAsync<StockNumElement>(amounts);
  required->Render(stock, GameText::Required, requiredNum);
  owned->Render(stock, GameText::Owned, stock->GetStockNumOnConsume())->SetNumTextColor(ColorPreset::Shortage);

  const auto close = co_await popup->AddCloseButtonAsync(offersShop ? GameText::Cancel : GameText::Close);
  auto answers = close->OnClick().Select([] { return false; });
  if (offersShop) {
    const auto shop = co_await popup->AddCloseButtonAsync(GameText::DiamondShop, true);
    answers = answers.Merge(shop->OnClick().Select([] { return true; }));
  }
  const auto answer = answers.FirstAsync();
  co_await popup->ShowAsync();

  const bool wantsShop = co_await answer;
  co_await popup->WaitHideAsync();
  co_return wantsShop;
}

}  // namespace Game
