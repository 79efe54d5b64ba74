/*
 * Lets the player pick items towards a value and returns the pick without spending it.
 * `OwnedStocks` filters the wallet, a selection model holds the counts, and each recalculation by
 * the model updates the shown value and the decide button. `DecideAsync` asks for confirmation and
 * sets `_isDecided`, which `ShowAsync` reads after the popup has closed to tell a choice from
 * backing out. One route serves code, which gets the choice back, and another serves links.
 */
#include "game/missions/popups/use_item_select_popup.h"

#include "engine/core/strings.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/missions.h"
#include "game/app/links/routes/shop.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/missions_texts.h"
#include "game/ui/popup/message.h"
#include "game/ui/stock/use_item_select_model.h"
#include "game/ui/stock/use_item_views.h"
#include "pumice/helpers/enum_helper.h"
#include "pumice/popup/elements.h"

namespace Game {

REGISTER(UseItemSelectPopUp, _selectView, _valuesIcon, _valueNameText, _initialValueText, _recoveryValueText,
         _attentionText);

namespace {

const Route codeRoute(Routes::UseItems, [](StockCategory category, std::string attention, std::string countText,
                                       Ref<Texture> countTexture, int initialValue, int maxValue) {
  UseItemSelectParam param;
  param.Category = category;
  param.AttentionText = attention;
  param.CountText = countText;
  param.CountTexture = countTexture;
  return ShowPopupAsync<UseItemSelectPopUp>(param, initialValue, maxValue);
});

}  // namespace

namespace {

/// A link names the category, the value's name, where it starts and its maximum; the choice is only shown.
Task<> ShowFromLinkAsync(Route::Parameters parameters) {
  UseItemSelectParam param;
  // A category that is missing or does not parse becomes Exp.
  param.Category = ParseEnum<StockCategory>(parameters.ElementAtOrDefault(0)).value_or(StockCategory::Exp);
  param.CountText = parameters.ElementAtOrDefault(1);
  const int initial = TryParseInt(parameters.ElementAtOrDefault(2)).value_or(0);
  // Without a readable maximum the start value is used: a link with 20 and nothing after it opens
  // with 20 as both start and maximum.
  const int maximum = TryParseInt(parameters.ElementAtOrDefault(3)).value_or(initial);
  co_await ShowPopupAsync<UseItemSelectPopUp>(param, initial, maximum);
}

const Route route("popup:UseItemSelectPopUp", &ShowFromLinkAsync);

}  // namespace

// Pairs each stock id with the count held. If the wallet has 5 of stock 3, 0 of stock 4 and 2 of
// stock 9, which is of another category, the result is the single pair (3, 5).
Array<std::pair<int, int>> UseItemSelectPopUp::OwnedStocks(StockCategory category) {
  Array<std::pair<int, int>> owned;
  for (const auto& [id, count] : Player::Wallet().Stocks()) {
    // A stock that the tables no longer list cannot be shown; the rest still can.
    const auto master = StockMaster::GetOrDefault(id);
    // None held is none to offer: the popup then says that the player has none.
    if (master && master->Category == category && count > 0) owned.Add({id, count});
  }
  return owned;
}

Task<std::optional<Map<int, int>>> UseItemSelectPopUp::ShowAsync(UseItemSelectParam param, int initialValue,
                                                                 int maxValue) {
  // Hides the whole row, icon included, when the value has no name.
  SetActiveFromParent(_valuesIcon, !param.CountText.empty());
  _valuesIcon->SetSprite(param.CountTexture ? New<Sprite>(param.CountTexture) : nullptr);
  // Without a picture the name stands alone, rather than beside a blank square.
  _valuesIcon->SetActive(param.CountTexture != nullptr);
  SetTitle(GameText::ItemUseNumberSelect);
  _valueNameText->SetText(param.CountText);
  // Three cases: a text is shown, an absent one keeps its empty place, and a text that is present
  // but empty hides the place.
  _attentionText->SetActive(param.AttentionText.IsAbsent() || !param.AttentionText.empty());
  _attentionText->SetText(param.AttentionText);
  SetInt(_initialValueText, initialValue);

  const auto selection = New<StandardUseItemSelectModel>(initialValue, maxValue, OwnedStocks(param.Category));
  _selectView->Show(selection);
  // Set on both paths; the empty string leaves no message when there are items to offer.
  _selectView->SetNotFoundMessage(selection->ItemModels().IsEmpty()
                                      ? GameText::NotHaveStock.Format(EnumHelper::GetName(param.Category))
                                      : std::string());

  co_await AddCancelButtonAsync();
  const auto shop = co_await AddCloseButtonAsync(GameText::ExchangeShop, /*isPrimary=*/true);
  // Leaving for the shop does not set `_isDecided`, so the caller gets no choice from it.
  shop->OnClick().Subscribe(this, [] { return Routes::ExchangeShopList.OpenAsync(); });
  const auto decide = co_await AddBottomButtonAsync(/*isPrimary=*/true);
  decide->SetText(GameText::Recover);
  AddSE(decide->OnClick()).Subscribe(this, [this, countText = param.CountText] { return DecideAsync(countText); });
  // Deciding is possible only while the selection changes the value: from a start of 20, a pick
  // that gives 50 enables the button and undoing it disables the button again. The recovery text
  // is written nowhere else in this class.
  selection->OnRecalculated().Subscribe(this, [this, decide, initialValue](int value) {
    decide->GetButton()->SetInteractable(value != initialValue);
    SetInt(_recoveryValueText, value);
  });

  co_await Base::ShowAsync();
  // The flag below has its final value only once the popup has closed, so this wait must come
  // before it is read.
  co_await WaitHideAsync();
  if (!_isDecided) co_return std::nullopt;
  co_return selection->GetUsedStocks();
}

// Refusing the confirmation returns early and leaves the popup open, with the selection as it was.
Task<> UseItemSelectPopUp::DecideAsync(std::string countText) {
  if (!co_await ShowConfirmAsync(GameText::UseSelectedItemsToRecoverStaminaConfirm.Format(countText))) {
    co_return;
  }
  // Set before hiding, because the end of the hide lets `ShowAsync` go on and read it.
  _isDecided = true;
  co_await HideAsync();
}

}  // namespace Game
