/*
 * Takes a gacha draw from the question about its price to the scene that shows the cards, and does
 * the same for choosing and resetting an audition. The flows first compare the stock owned with
 * the price and ask the player, then send the request, enter the answer into the player's data and
 * change the scene. Price and question text both come from GetStockConsumeData, so what is asked
 * agrees with what is checked. Answers that bring cards pass CanShow before the player's data is
 * touched.
 */
#include "game/gacha/draw/gacha_draw_helper.h"

#include "engine/core/format.h"
#include "game/app/action_log.h"
#include "game/app/api_client.h"
#include "game/app/event_tracker.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/links/routes/shop.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_updates.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/gacha/animation/gacha_animation_presenter.h"
#include "game/gacha/result/audition_result_popups.h"
#include "game/gacha/top/gacha_top_presenter.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/gacha/fes_gacha_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/popup/consume_stock_popup.h"
#include "game/ui/popup/message.h"
#include "game/ui/stock/shortage_stock_popup.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

GachaDrawData::GachaDrawData(Ref<Shared::GachaResponse> res, Ref<GachaDrawMaster> gachaDraw, Array<int> rouletteIds)
    : Response(std::move(res)),
      Master(std::move(gachaDraw)),
      DrawDate(DateTimeHelper::Now()),
      RouletteIds(std::move(rouletteIds)),
      _canCashBack(Master->ShareCashBackStockId >= 1 && Master->ShareCashBackPerStockCount > 0) {}

// Drawing an audition costs nothing, and its price falls due when a result is selected. The free
// case still names a stock, because callers read its name and the number owned.
GachaDrawHelper::StockConsume GachaDrawHelper::GetStockConsumeData(const Ref<GachaDrawMaster>& drawMaster,
                                                                   bool isSelectAudition) {
  if (isSelectAudition || drawMaster->Gacha()->Type != GachaType::Audition)
    return {drawMaster->Stock(), drawMaster->StockAmount};
  return {StockMaster::Get(StockMaster::FreeDiamondId), 0};
}

namespace {

/// A question whose first line names the price, without that line when nothing is paid: a free draw spends nothing.
std::string WithoutFreePrice(std::string question, int amount) {
  const size_t lineEnd = question.find('\n');
  // With amount 0, "price line\nquestion" becomes "question". A text without a line break is kept
  // whole, so the question can't vanish.
  return amount > 0 || lineEnd == std::string::npos ? question : question.substr(lineEnd + 1);
}

std::string PricedQuestion(const Ref<GachaDrawMaster>& drawMaster, bool isSelectAudition,
                           const Ref<FesGachaBuffTriggerMaster>& fesRouletteTrigger) {
  const auto [stock, amount] = GachaDrawHelper::GetStockConsumeData(drawMaster, isSelectAudition);
  // Only diamonds have their amount written into the text, with separated thousands: 3000 becomes
  // "3,000".
  const std::string count = StockMaster::DiamondIds.Contains(stock->Id) ? Format("{0:#,0}", amount) : "";
  const auto gacha = drawMaster->Gacha();
  if (isSelectAudition) return GameText::ConsumeItemsToSelectAuditionGacha.Format(count, stock->Name);
  if (gacha->Type == GachaType::FesRoulette) {
    // A draw without a trigger names none.
    const std::string trigger = fesRouletteTrigger ? std::string(fesRouletteTrigger->Name) : "";
    return GameText::ConsumeItemsToDrawFesRouletteGacha.Format(count, stock->Name, gacha->Name, trigger);
  }
  return GameText::ConsumeItemsToDrawGacha.Format(count, stock->Name, gacha->Name);
}

}  // namespace

std::string GachaDrawHelper::ConfirmationText(const Ref<GachaDrawMaster>& drawMaster, bool isSelectAudition,
                                              const Ref<FesGachaBuffTriggerMaster>& fesRouletteTrigger) {
  // The amount comes from the same source as the text, so the price line is dropped exactly when
  // that source gives no positive amount.
  return WithoutFreePrice(PricedQuestion(drawMaster, isSelectAudition, fesRouletteTrigger),
                          GetStockConsumeData(drawMaster, isSelectAudition).Amount);
}

// Gives whether the player agreed and the amount chosen. A shortage counts as a refusal, with
// amount 0.
Task<std::pair<bool, int>> GachaDrawHelper::ConfirmAsync(Ref<GachaDrawMaster> drawMaster, bool isSelectAudition,
                                                         Ref<FesGachaBuffTriggerMaster> fesRouletteTrigger) {
  const auto [stock, amount] = GetStockConsumeData(drawMaster, isSelectAudition);
  if (stock->GetStockNumOnConsume() < amount) {
    // Even when the player goes to the shop the draw ends here, and has to be started again after
    // a purchase.
    if (co_await ShortageStockPopup::ShowAsync(stock, amount, false)) {
      ActionLog::SendAsync(ActionLogType::EnterDiamondShop, ToInt(EnterDiamondShopSource::ShortageInGacha)).Forget();
      Routes::DiamondShop.OpenAsync().Forget();
    }
    co_return std::pair{false, 0};
  }
  const ConsumeStockPopupModel question{.Title = GameText::Confirm,
                                        .Text = ConfirmationText(drawMaster, isSelectAudition, fesRouletteTrigger),
                                        .StockMaster = stock,
                                        .ConsumeNum = amount,
                                        .MaxConsumeNum = stock->ConsumeAmount};
  const std::string ok = isSelectAudition ? GameText::Decision.ToString() : GameText::Draw.ToString();
  // A festival draw asks with the common question too, whose text names the roulette that it spins.
  const auto choice = co_await ShowPopupAsync<ConsumeStockPopup>(question, std::string(), ok);
  co_return std::pair{choice.IsDecided, choice.Amount};
}

Task<> GachaDrawHelper::ConfirmAndExecuteAsync(Ref<GachaDrawMaster> drawMaster, Array<int> rouletteIds,
                                               Ref<FesGachaBuffTriggerMaster> fesRouletteTrigger) {
  const auto [confirmed, amount] = co_await ConfirmAsync(drawMaster, false, fesRouletteTrigger);
  if (!confirmed) co_return;

  // For a stock with a ConsumeAmount the amount chosen is the number of draws, so 3 means three.
  // Otherwise the amount is a price, and an amount of 3000 still means one draw.
  const int drawCount = drawMaster->Stock()->ConsumeAmount > 0 ? amount : 1;
  // A refusal has been explained by the request pipeline, and ends the draw with nothing taken.
  const auto answer = co_await ApiClient::Create<IGachaService>().DrawGachaAsync(drawMaster->Id, drawCount);
  if (!CanShow(*answer)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a card that the game does not know");

  // The cards are the player's before anything else can fail.
  Map<int, Ref<Card>> cards;
  // Keyed by card id, so a card that occurs twice in the answer is entered once, with its last
  // state.
  for (const auto& card : answer->Cards) cards.Set(card->Id, card);
  Player::UpdateCards(cards);
  Player::UpdateStocks(answer->Stocks);
  Player::UpdateDuplicateCards(answer->DuplicateCards);
  // Reported after the cards are entered and before the scene changes, so the tutorial's phase
  // moves on only for a draw that was answered.
  if (TutorialManager::IsBeginnerTutorial())
    co_await TutorialManager::UpdateServerPhaseAsync(TutorialPhase::FinishGacha);

  // Adds up the amounts of the draw's master row: 9 and 1 make 10 and send the second event. Sums
  // other than 1 and 10 send none.
  const int cardCount = drawMaster->DrawAmounts.Sum();
  if (cardCount == 1) EventTracker::SendEvent("GACHA_1");
  if (cardCount == 10) EventTracker::SendEvent("GACHA_10");

  // No link leads the player away before the result has shown its cards: the performance and the result's opening
  // are uninterruptible.
  co_await SceneManager::LoadSceneAsync<GachaAnimationPresenter>(New<GachaDrawData>(answer, drawMaster, rouletteIds));
}

// Pays for one of the audition's results and takes its cards. The sequence tells the server which
// result is meant, and the amount from the question isn't sent.
Task<> GachaDrawHelper::ConfirmSelectAuditionAndExecuteAsync(Ref<GachaDrawMaster> drawMaster, int sequence,
                                                             std::function<void()> onExecuted) {
  const auto [confirmed, amount] = co_await ConfirmAsync(drawMaster, true, nullptr);
  if (!confirmed) co_return;
  const auto answer = co_await ApiClient::Create<IGachaService>().SelectAuditionAsync(drawMaster->Id, sequence);
  if (!CanShow(*answer)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a card that the game does not know");
  // Links wait while the chosen cards are shown and the top comes back.
  const auto links = DeepLinkManager::Hold();
  Map<int, Ref<Card>> cards;
  for (const auto& card : answer->Cards) cards.Set(card->Id, card);
  Player::UpdateCards(cards);
  Player::UpdateStocks(answer->Stocks);
  Player::UpdateDuplicateCards(answer->DuplicateCards);
  // Tested first because calling an empty std::function throws. It runs once the player's data is
  // up to date, before the result popup opens.
  if (onExecuted) onExecuted();
  co_await ShowPopupAsync<AuditionGachaSelectedResultPopUp>(answer->DrawCards, drawMaster, sequence);
  co_await ReturnToTopAsync();
}

Task<> GachaDrawHelper::ConfirmAuditionResetAndExecuteAsync(Ref<GachaDrawMaster> drawMaster) {
  const auto reset = AuditionGachaResetMaster::GetOrDefault(drawMaster->Id);
  // A draw without a reset row can't be reset, so nothing is asked or sent.
  if (!reset) co_return;
  const auto stock = reset->Stock();
  const int required = reset->StockAmount;
  if (stock->GetStockNumOnConsume() < required) {
    if (co_await ShortageStockPopup::ShowAsync(stock, required, false)) {
      ActionLog::SendAsync(ActionLogType::EnterDiamondShop, ToInt(EnterDiamondShopSource::ShortageInGacha)).Forget();
      Routes::DiamondShop.OpenAsync().Forget();
    }
    co_return;
  }
  // A price of 1 names the item alone, while a price of 3 puts the number directly before the
  // name.
  const std::string item = required <= 1 ? std::string(stock->Name) : Format("{0}{1}", required, stock->Name);
  const auto gacha = drawMaster->Gacha();
  const ConsumeStockPopupModel question{.Title = GameText::Confirm,
                                        .Text = GameText::ConsumeItemsToResetAuditionGacha.Format(item, gacha->Name),
                                        .StockMaster = stock,
                                        .ConsumeNum = required,
                                        .MaxConsumeNum = 0};
  const auto choice = co_await ShowPopupAsync<ConsumeStockPopup>(question, std::string(), std::string("OK"));
  if (!choice.IsDecided) co_return;
  // The inventory changes only with the server's answer; if the request throws, neither the
  // message nor the return to the top follows.
  Player::UpdateInventory(co_await ApiClient::Create<IGachaService>().ResetAuditionAsync(drawMaster->Id));
  co_await ShowMessageAsync(GameText::ResetAuditionGacha.Format(gacha->Name));
  co_await ReturnToTopAsync();
}

// Tells whether the scenes can show the answer: each card must be present and have a row in
// CardMaster.
bool GachaDrawHelper::CanShow(const GachaResponse& answer) {
  const auto isKnown = [](const Ref<GachaCard>& card) { return card && CardMaster::GetOrDefault(card->CardId); };
  // Any is needed because All is true for an empty list, which would let an answer without drawn
  // cards pass. Audition groups may be missing, as only some draws have them.
  return answer.DrawCards.Any() && answer.DrawCards.All(isKnown) &&
         answer.AuditionCards.All([&](const Array<Ref<GachaCard>>& group) { return group.All(isKnown); });
}

Task<> GachaDrawHelper::ReturnToTopAsync() {
  // Has to be set before the scene change, since it applies to the next opening of the top.
  GachaTopPresenter::KeepSelectionOnNextOpening();
  co_await SceneManager::BackToAsync<GachaTopPresenter>(
      [](Ref<GachaTopPresenter> top) { return top->InitializeAsync(New<GachaTopPresenter::Context>()); });
}

}  // namespace Game
