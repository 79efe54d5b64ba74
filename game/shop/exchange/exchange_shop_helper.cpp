/*
 * Leads an exchange from the choice of an amount to the display of what was received. Birthday
 * flowers take a path with a comment and a service of their own; other offers take the path with a
 * count. Both meet in `DoCommonAfterExchangeAsync`, which updates the player's inventory, shows
 * the result and then announces the exchange. When a call fails, the player's data is loaded again
 * and `OnResynced` fires. Cancelling a popup ends the flow before any call is made.
 */
#include "game/shop/exchange/exchange_shop_helper.h"

#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"
#include "game/shop/exchange/exchange_item_model.h"
#include "game/shop/exchange/exchange_popups.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/reward/converted_rewards_popup.h"
#include "game/ui/reward/reward_acquisition_popup.h"
#include "game/ui/reward/reward_list_popup.h"
#include "pumice/popup/popup_creator.h"
#include "shared/services/api_status_code.h"
#include "shared/services/birthday_service.h"
#include "shared/services/exchange_service.h"

namespace Game {

namespace {

// Carries the offer's id and the count exchanged. As a static inside a function it is created on
// first use, so subscribers do not depend on the order of static initialisation.
Subject<std::pair<int, int>>& Exchanges() {
  static Subject<std::pair<int, int>> subject;
  return subject;
}

Subject<>& Resyncs() {
  static Subject<> subject;
  return subject;
}

// Used both as the hint under the input field and as the message when the server refuses the
// length, so the two agree.
std::string CommentLimitText() {
  return GameText::BirthdayCommentLengthLimit.Format(GetValue(CommonValueType::BirthdayFlowerCommentMaxLength));
}

}  // namespace

Observable<std::pair<int, int>> ExchangeShopHelper::OnExchange() { return Exchanges(); }
Observable<> ExchangeShopHelper::OnResynced() { return Resyncs(); }

Task<> ExchangeShopHelper::ResyncAsync() {
  co_await Player::InitializeAsync();
  // Sent after the reload has completed, so that listeners read the fresh data.
  Resyncs().OnNext();
}

Task<> ExchangeShopHelper::ShowConditionPopupAsync(Ref<CardMaster> card) {
  const bool wantsWay = co_await Popup(GameText::UnlockCondition)
                            .ShowOkCancelPopupAsync(GameText::ConditionCardGet.Format(card->GetCardAndCharacterName()),
                                                    GameText::Close, GameText::HowToGet);
  if (!wantsWay) co_return;
  // Offers the ways to obtain one copy of the card that is missing.
  co_await ShowPopupAsync<RewardAcquisitionPopup>(Reward::Create(RewardCategory::Card, card->Id, 1),
                                                  RewardAcquisitionPopup::Confirmer{});
}

Task<> ExchangeShopHelper::ShowExchangeCountSelectPopupAsync(Ref<ExchangeItemModel> model) {
  const auto master = model->Master;
  if (master->RewardCategory == RewardCategory::BirthdayFlower) {
    // Created separately from being shown, because the title has to be set in between.
    const auto popup = co_await PopupCreator::CreateAsync<ExchangeWithCommentPopup>();
    popup->SetTitle(GameText::BirthdayFlowerExchangeCommentSetting);
    const auto comment = co_await ShowPopupAsync(popup, master, GameText::SetBirthdayComment.ToString(),
                                                 CommonValueType::BirthdayFlowerCommentMaxLength, CommentLimitText(),
                                                 GameText::BirthdayFlowerDefaultComment.ToString());
    // Tests whether a comment was returned at all, not whether it has any text.
    if (comment) co_await ShowExchangeWithCommentPopupAsync(master, *comment);
    co_return;
  }
  // The upper bound is worked out when the popup opens, from the stocks held at that time.
  const auto count = co_await ShowPopupAsync<ExchangeCountSelectPopup>(master, model->MaxExchangeableCount());
  if (count) co_await ShowExchangeCountConfirmPopupAsync(master, *count);
}

Task<> ExchangeShopHelper::ShowExchangeCountConfirmPopupAsync(Ref<ExchangeItemMaster> master, int exchangeCount) {
  if (co_await ShowPopupAsync<ExchangeCountConfirmPopup>(master, exchangeCount))
    co_await ExchangeAsync(master, exchangeCount);
}

Task<> ExchangeShopHelper::ShowExchangeWithCommentPopupAsync(Ref<ExchangeItemMaster> master, std::string comment) {
  if (const auto confirmed = co_await ShowPopupAsync<ExchangeWithCommentConfirmPopup>(master, comment))
    co_await ExchangeBirthdayFlowerAsync(master, *confirmed);
}

Task<> ExchangeShopHelper::ExchangeAsync(Ref<ExchangeItemMaster> master, int exchangeCount) {
  // What the server made of a call that failed is read back before the flow ends.
  const auto answer = co_await ApiClient::Create<IExchangeService>().ExchangeAsync.ReadingBack(
      [] { return ResyncAsync(); })(master->Id, exchangeCount);
  // The reward is made for a single exchange; the common part multiplies it by the count.
  co_await DoCommonAfterExchangeAsync(master, answer, {master->ToReward()}, exchangeCount,
                                      master->Exchange()->DeliveryEffectId > 0);
}

Task<> ExchangeShopHelper::ExchangeBirthdayFlowerAsync(Ref<ExchangeItemMaster> master, std::string comment) {
  const IBirthdayService birthday = ApiClient::Create<IBirthdayService>();
  // These two statuses come back as a refusal that can be answered with a message, unlike other
  // errors.
  const auto purchase = birthday.PurchaseBirthdayFlowerAsync.Handling(ApiStatusCode::StringLengthNotCorrect,
                                                                      ApiStatusCode::StringNGWordIncluded);
  // As with any exchange, what the server made of a call that failed is read back.
  const auto call = co_await purchase.ReadingBack([] { return ResyncAsync(); })(master->RewardId, comment);
  // A refusal ends the flow here, so no inventory is updated and no exchange is announced.
  if (call.IsRefused()) {
    const auto refusal = call.Refusal();
    if (refusal == ApiStatusCode::StringLengthNotCorrect) co_return co_await ShowMessageAsync(CommentLimitText());
    co_return co_await ShowApiErrorAsync(refusal);
  }
  const auto flower = MapBirthdayFlowerMaster::GetOrDefault(master->RewardId);
  // A flower counts as delivered later only if the shop has a delivery effect and the flower
  // itself carries a bonus reward.
  const bool hasDelivery = master->Exchange()->DeliveryEffectId >= 1 && flower && flower->BonusRewardId >= 1;
  co_await DoCommonAfterExchangeAsync(master, *call, {master->ToReward()}, 1, hasDelivery);
}

Array<Ref<Reward>> ExchangeShopHelper::RandomStockRewards(const ExchangeItemMaster& master, const Inventory& res,
                                                          int exchangeCount) {
  Map<int, int> costs;
  // Summed per stock, so a stock that is listed twice among the costs is counted in full.
  for (const auto& cost : master.GetRequiredStocks()) costs.GetOrAdd(cost.StockId) += exchangeCount * cost.Amount;
  Array<Ref<Reward>> rewards;
  for (const auto& [stockId, newCount] : res.Stocks) {
    // The answer holds new totals, not gains, so what was paid is added back before comparing with
    // the wallet. With 100 held, 2 exchanges at 30 and a new total of 50, the gain is 50 + 60 -
    // 100 = 10. The wallet must still hold the old counts, so this has to run before
    // `Player::UpdateInventory`.
    const int gained = newCount + costs.GetValueOrDefault(stockId) - Player::Wallet().GetStockNum(stockId);
    // A stock that was only spent comes out at 0 and is left out.
    if (gained > 0) rewards.Add(Reward::Create(RewardCategory::Stock, stockId, gained));
  }
  return rewards;
}

Task<> ExchangeShopHelper::DoCommonAfterExchangeAsync(Ref<ExchangeItemMaster> master, Ref<Inventory> res,
                                                      Array<Ref<Reward>> rewards, int exchangeCount, bool hasDelivery) {
  const auto shop = master->Exchange();
  // Noted before `rewards` may be replaced below, since the check for `ignoreCard` needs the
  // category of the original reward.
  const RewardCategory firstCategory = rewards.Any() ? rewards.First()->Category : master->RewardCategory;
  // Only the first reward is multiplied; both callers pass exactly one.
  if (rewards.Any()) rewards.First()->Num *= exchangeCount;
  if (shop->DeliveryEffectId == 0 && master->RewardCategory == RewardCategory::Stock) {
    const auto stock = StockMaster::GetOrDefault(master->RewardId);
    // For a random stock the master names only the draw, so what was really received is worked out
    // from the answer.
    if (stock && stock->Category == StockCategory::Random) rewards = RandomStockRewards(*master, *res, exchangeCount);
  }

  std::string message = GameText::Exchanged;
  // The date replaces the plain completion message, with a wording of its own for flowers.
  if (hasDelivery) {
    const std::string date = shop->DeliveryDate.ToString("yyyy/MM/dd HH:mm");
    message = master->RewardCategory == RewardCategory::BirthdayFlower
                  ? GameText::BirthdayFlowerDeliveryScheduleMessage.Format(date)
                  : GameText::DeliveryScheduleMessage.Format(date);
  }
  // The server has granted it, whatever becomes of the popups.
  Player::UpdateInventory(res);
  co_await RewardListPopup::ShowAsync(GameText::ExchangeComplete, message, rewards);
  // True when the reward handed in was of another category than the offer itself.
  const bool ignoreCard = rewards.Any() && firstCategory != master->RewardCategory;
  co_await ConvertedRewardsPopup::ShowAsync(res, ignoreCard);
  // Announced last, after both popups have been awaited, with the count that
  // `ExchangeItemModel::UpdateCount` can add.
  Exchanges().OnNext({master->Id, exchangeCount});
}

}  // namespace Game
