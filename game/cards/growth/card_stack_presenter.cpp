/*
 * Runs the scene that raises a card's stack count by one step at a time. Render shows the card
 * before and after, lists what the step costs and decides whether the button works. StackAsync
 * then confirms, sends the request, applies the answer to the player's data and plays the
 * animation, after which it either renders the next step or leaves at the maximum. The order
 * matters, because the animation and the next render read the updated card.
 */
#include "game/cards/growth/card_stack_presenter.h"

#include "game/app/api_client.h"
#include "game/app/links/route.h"
#include "game/app/player_cards.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/cards/growth/card_stack_views.h"
#include "game/cards/growth/upgrade_animation.h"
#include "game/masters/cards/card_growth_masters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"
#include "game/ui/stock/stock_amount_views.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/card_service.h"

namespace Game {

REGISTER(CardStackPresenter, _view, _stepsView, _requiredStockList, _executeButton, _stackAnimation, _cardImages,
         _characterColorImage);
const Route route = Route::ToScene<CardStackPresenter>("scene:CardStack");

Task<> CardStackPresenter::InitializeAsync(Ref<Card> card) {
  SetTitle(GameText::Unit, GameText::CardStack);
  _card = card;
  _commonStock = card->Master()->GetCommonCardStackStock();
  // Requested on entry and awaited only in AnimateAsync, so the picture has the time of the
  // confirmation and the request to load.
  _illust = card->LoadCardImageAsync();
  Render();
  AddSE(_executeButton->OnClick()).Subscribe(this, [this] { return StackAsync(); });
  return _stepsView->ShowAsync(*card);
}

void CardStackPresenter::Render() {
  const auto master = _card->Master();
  _view->Render(_card);
  // Render runs again after each step that is not the last, so the old cells must go first.
  _requiredStockList->Clear();
  _requiredStockList->Add(_card->Id, 1, RewardCategory::DuplicateCard)->ToggleCover(!_card->HasDuplicateCard());
  if (_commonStock) {
    const auto cell = _requiredStockList->Add(_commonStock->Id, _commonStock->ConsumeAmount);
    // A duplicate is used before the common item, so the covers are opposites: whichever of the
    // two will not be spent is covered. A card that may not use the common item has it covered
    // with the reason, duplicate or not.
    cell->ToggleCover(_card->HasDuplicateCard());
    if (!master->CanUseCommonCardStackStock) cell->ToggleCover(true, GameText::UnavailableCommonStock);
  }

  bool canStack = _card->CanStack();
  // Costs are listed by the count they lead to: a card at 2 reads the rows for 3. One row that
  // falls short is enough to turn the button off.
  for (const auto& row : master->GetStackItemMasters(_card->StackCount + 1)) {
    if (!_requiredStockList->Add(row->StockPrimaryKey, row->Amount)->IsEnough()) canStack = false;
  }
  _executeButton->SetInteractable(canStack);
}

Task<> CardStackPresenter::StackAsync() {
  std::string question = GameText::ConsumeItemsToUpgradeConfirm.Format(std::string(GameText::CardStack));
  // Stays empty when a duplicate is merged. The common item is named, both here and in the
  // question, only when there is no duplicate.
  auto usedStocks = Map<int, int>::Empty();
  if (!_card->HasDuplicateCard()) {
    question += GameText::CardStackCommonStockConfirm.Format(_commonStock->Name);
    usedStocks.Add(_commonStock->Id, _commonStock->ConsumeAmount);
  }
  if (!co_await ShowConfirmAsync(question)) co_return;

  const auto answer = co_await ApiClient::Create<ICardService>().StackAsync(_card->Id, usedStocks);
  // Read before the growth is applied, because the rewards shown later are for the difference
  // between this rank and the new one.
  const int rankBefore = Player::Cards().GetCharacterRank(_card->CharacterId());
  if (!Player::UpdateCardGrowth(_card->Id, answer->Card)) {
    // A damaged answer tells nothing of how the card grew: the scene is left, and the next visit asks afresh.
    co_await ShowMessageAsync(GameText::ServerErrorOccurred);
    co_return co_await SceneManager::BackAsync();
  }
  Player::UpdateStocks(answer->Stocks);
  Player::UpdateDuplicateCards(answer->DuplicateCards);
  co_await AnimateAsync();
  co_await ShowRankUpRewardsAsync(*_card, rankBefore);

  // Reads the new count from the card held here, so it counts on the update above having changed
  // that same object.
  if (_card->StackCount < _card->Master()->MaxStackCount()) {
    Render();
  } else {
    co_await ShowMessageAsync(GameText::MaxUpgraded.Format(std::string(GameText::CardStack)), GameText::Close);
    co_await SceneManager::BackAsync();
  }
}

Task<> CardStackPresenter::AnimateAsync() {
  const auto block = InputBlockController::BlockWhileHeld();
  const Ref<Texture> illust = co_await *_illust;
  for (const auto& image : _cardImages) image->SetTexture(illust);
  const auto character = _card->Master()->Character()->LatestCharacter();
  // A colour code that cannot be parsed falls back to white.
  _characterColorImage->SetColor(ParseHtmlColor(character->ColorCode).value_or(Color::White));

  SoundPlayer::Play(OutgameSE::ExtraTraining);
  _stackAnimation->SetActive(true);
  co_await _stackAnimation->PlayAsync();
  _stackAnimation->SetActive(false);
  // The figure moves once the full animation is hidden again, so that her jump is not covered by
  // it.
  co_await _stepsView->AdvanceAsync(_card);
}

}  // namespace Game
