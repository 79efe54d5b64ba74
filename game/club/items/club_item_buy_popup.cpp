#include "game/club/items/club_item_buy_popup.h"

#include <exception>
#include <optional>

#include "engine/core/strings.h"
#include "engine/rpc/rpc_exception.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/club/items/club_item_views.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/text/club_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/simple_popup.h"
#include "game/ui/stock/stock_amount_views.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/club_service.h"
#include "shared/services/user_service.h"

namespace Game {
namespace {

/// How the confirmation ended: none while it is open.
struct Outcome : RefCounted {
  std::optional<bool> IsBought;
};

/// The item and the stocks as the server keeps them. A failed call may still have been carried out (its answer lost
/// or spoiled on the way back), and the next confirmation must show the level and price that the server will take.
/// True when the server holds the item at another level than the player saw.
Task<bool> ReloadAsync(Ref<ClubItem> data) {
  const int shownLevel = data->Level;
  const auto user = co_await ApiClient::Create<IUserService>().GetFullUserInfoAsync();
  if (const auto kept = user->ClubItems().GetValueOrDefault(data->Id)) Player::UpdateClubItem(data, *kept);
  Player::UpdateStocks(user->Stocks());
  co_return data->Level != shownLevel;
}

/// The server's answer goes into the item record itself, and into the player's stocks.
Task<bool> BuyAsync(Ref<ClubItem> data) {
  const auto bought = co_await ApiClient::Create<IClubService>().BuyItemAsync.ReadingBack(
      [data] { return ReloadAsync(data); })(data->Id);
  // A raise that the server made counts as bought, though its answer was lost.
  if (!bought) co_return true;
  const Ref<BuyClubItemResponse> answer = *bought;
  ClubItem state = *data;
  state.Level = answer->Item->Level;
  state.EffectIndex = answer->Item->EffectIndex;
  Player::UpdateClubItem(data, state);
  Player::UpdateStocks(answer->Stocks);
  co_return true;
}

Task<> BuyAndHideAsync(Ref<SimplePopup> popup, Ref<ClubItem> data, Ref<Outcome> outcome) {
  // A refused purchase leaves the confirmation open; closing it then answers no.
  outcome->IsBought = co_await BuyAsync(data);
  co_await popup->HideAsync();
}

Task<bool> ConfirmAsync(Ref<ClubItem> data, Ref<ClubItemDetailMaster> detail) {
  const auto popup = co_await PopupCreator::CreateAsync<SimplePopup>();
  popup->SetTitle(data->Master()->Name);
  const auto element = co_await popup->AddComponentAsync<ClubItemElement>();
  co_await element->View()->SetDataAsync(data, nullptr, true, true, ClubItemView::OnUpdate());

  const auto stocks = co_await popup->AddComponentAsync<RequiredStockListElement>();
  bool enough = true;
  for (const auto& [stockId, amount] : detail->GetRequiredStocks()) {
    enough = stocks->List()->Add(stockId, amount, RewardCategory::Stock)->IsEnough() && enough;
  }

  const auto outcome = New<Outcome>();
  const auto close = co_await popup->AddCloseButtonAsync();
  close->OnClick().Subscribe(popup, [outcome] { outcome->IsBought = false; });
  const auto upgrade = co_await popup->AddBottomButtonAsync(/*isPrimary=*/true);
  upgrade->SetText(GameText::Upgrade);
  upgrade->GetButton()->SetInteractable(enough);
  AddSE(upgrade->OnClick(), OutgameSE::ClubItemUpgrade).Subscribe(popup, [popup, data, outcome] {
    return BuyAndHideAsync(popup, data, outcome);
  });
  co_await ShowPopupAsync(popup);
  co_return outcome->IsBought.value_or(false);
}

}  // namespace

Task<bool> ClubItemBuyPopup::StartAsync(Ref<ClubItem> data) {
  const auto detail = data->Master()->GetDetail(data->Level + 1);
  if (detail->IsAvailable()) co_return co_await ConfirmAsync(data, detail);

  const auto conditions = detail->Conditions().Select([](const auto& condition) { return condition->Expression(); });
  co_await ShowMessageAsync(std::string(GameText::UnlockCondition) + "\n\n" + Join("\n", conditions));
  co_return false;
}

}  // namespace Game
