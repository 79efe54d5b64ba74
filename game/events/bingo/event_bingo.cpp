/*
 * Runs the full-screen bingo card: it obtains and checks the cards, plays a draw if there is one,
 * and lets the player move on to another card. ShowAsync wraps ShowCardAsync, which renders, opens
 * and animates before it wires the buttons. A completed card is replaced inside AnimateAsync and a
 * card given up in NextCardAsync; both end in UpdateCardView, which redraws from the shared _data
 * and tells the listeners. Data from the server is checked before it is stored in _data, or fails
 * the flow right after, since the drawing code dereferences it without further tests.
 */
#include "game/events/bingo/event_bingo.h"

#include "engine/render/image.h"
#include "game/app/android_back_key.h"
#include "game/app/api_client.h"
#include "game/app/extensions/native_size_binding.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/live.h"
#include "game/app/links/routes/multi.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/bingo/bingo_card.h"
#include "game/events/bingo/bingo_rewards.h"
#include "game/events/event_panels.h"
#include "game/events/event_top_presenter.h"
#include "game/live_result/event/live_result_event_presenter.h"
#include "game/masters/events/bingo_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_bingo_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/missions/mission_completed_module.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/simple_popup.h"
#include "game/ui/widgets/loop_text.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/event_bingo.h"

namespace Game {

REGISTER(BingoCardPanel, _bingoCard, _rewardsButton, _nextCardButton, _closeButton, _specialBingoIcon, _header);
REGISTER(BingoCardTypeSelectPopup, _normalCard, _specialCard);

namespace {

// The highest ball number, which also serves as the upper limit for how many balls can be drawn or
// remain.
constexpr int Balls = EventBingo::BingoMaxNumber;

// A number of 0 is accepted on a card, unlike in a draw, where CanShow asks for at least 1.
bool IsKnownCard(const BingoModel& card) {
  return card.Numbers.Count() == 24 && card.Numbers.All([](std::uint8_t number) { return number <= Balls; }) &&
         card.RemainingBingoBallNum >= 0 && card.RemainingBingoBallNum <= Balls && card.RestPoint >= 0 &&
         card.GotRewards.Values().All([](int count) { return count >= 0; }) &&
         BingoCardMaster::Any([&](const Ref<BingoCardMaster>& row) {
           // The card has to fall into some phase of its type, because the phase found by
           // GetBingoCardMaster is dereferenced unchecked elsewhere. With phases starting at 1 and
           // 6, card 4 passes through the first, while card 0 matches none.
           return row->CardType == card.CardType && row->MinCardNumber <= card.CardNumber;
         });
}

}  // namespace

// One bad card refuses the whole set, even if it is not the current one, as the reward popup can
// show the others too.
bool BingoCardPanel::CanShow(const BingoCardTypeData* cards, const BingoLottery* lottery) {
  if (!cards || !cards->CurrentBingoModel() ||
      !cards->BingoModels.All([](const Ref<BingoModel>& card) { return card && IsKnownCard(*card); }))
    return false;
  // No lottery is a valid case: the card is then shown without a draw.
  if (!lottery) return true;
  return lottery->BallNumbers.Count() <= Balls &&
         lottery->BallNumbers.All([](std::uint8_t ball) { return ball >= 1 && ball <= Balls; }) &&
         lottery->Rewards.Keys().All([&](int id) {
           const int count = lottery->Rewards.At(id);
           // The upper limit matters because the rewards popup creates one view for each win; a
           // count of 0 passes and 101 does not.
           return count >= 0 && count <= 100 && BingoRewardMaster::ContainsKey(id);
         });
}

// Callers use the data straight after awaiting this, so a refusal has to end their flow too.
Task<> RefuseUnlessShowable(Ref<BingoCardTypeData> cards, Ref<BingoLottery> lottery) {
  if (!BingoCardPanel::CanShow(cards.Get(), lottery.Get()))
    co_await ErrorHandlingFilter::RefuseAnswerAsync("a bingo card");
}

// Reads the wallet anew at each call, so the answer changes as soon as an inventory update is
// applied.
bool HoldsSpecialBingoCard() { return Player::Wallet().GetStockNum(StockMaster::SpecialBingoCardId) > 0; }

// The panel.

bool BingoCardPanel::CanMoveToNextCard(const BingoModel& model) {
  // One completed line is enough; the card need not be full.
  return !EventBingo::CheckBingo(model.Numbers).Completed.IsEmpty();
}

void BingoCardPanel::UpdateNextCardButton(const BingoModel& model) {
  _nextCardButton->SetInteractable(CanMoveToNextCard(model));
}

// Needs both a special card in this event and one in the player's stock.
void BingoCardPanel::UpdateSpecialBingoIcon() {
  _specialBingoIcon->SetActive(_existSpecialBingo && HoldsSpecialBingoCard());
}

// Expects _data to hold a checked current card. The old card is cleared first, and the new one is
// rendered without a lottery, so no draw is played for it.
void BingoCardPanel::UpdateCardView() {
  _bingoCard->Clear();
  const auto model = _data->CurrentBingoModel();
  _header->SetText(GameText::BingoCardPanelTitle.Format(DisplayName(_data->CurrentCardType)));
  _bingoCard->RenderAsync(model, nullptr).Forget();
  UpdateNextCardButton(*model);
  UpdateSpecialBingoIcon();
  // Listeners are told last, when _data already holds the new card.
  _onNextCard.OnNext(model);
}

// The close button and a failed opening can both ask for this; the flag lets just the first one
// start hiding.
void BingoCardPanel::Hide() {
  if (_isClosed) return;
  _isClosed = true;
  HideAsync().Forget();
}

Task<> BingoCardPanel::ShowAsync(Ref<EventMaster> eventMaster, Ref<BingoCardTypeData> cardTypeData,
                                 Ref<BingoLottery> lottery) {
  // A card that cannot be fetched or drawn takes the panel away with it, so that nothing unseen covers the screen.
  const auto shown = co_await ShowCardAsync(eventMaster, cardTypeData, lottery).Settled();
  // Settled keeps the failure from being thrown at once, which leaves room to hide the panel.
  // Awaiting the result again then passes the failure on to the caller.
  if (shown.Failure()) Hide();
  co_await shown;
}

Task<> BingoCardPanel::ShowCardAsync(Ref<EventMaster> eventMaster, Ref<BingoCardTypeData> cardTypeData,
                                     Ref<BingoLottery> lottery) {
  SetTitle("");
  // Without cards from the caller, the current ones are fetched here.
  _data =
      cardTypeData ? cardTypeData : co_await ApiClient::Create<IEventBingoService>().GetBingoCardAsync(eventMaster->Id);
  co_await RefuseUnlessShowable(_data, lottery);
  _header->SetText(GameText::BingoCardPanelTitle.Format(DisplayName(_data->CurrentCardType)));
  _existSpecialBingo = EventBingo::ExistBingoCard(BingoCardType::Special);
  const auto model = _data->CurrentBingoModel();
  // The buttons stay dead while the card opens and the draw runs, as their handlers are not
  // subscribed until the end of this method.
  _rewardsButton->SetInteractable(false);
  _nextCardButton->SetInteractable(false);
  _closeButton->SetInteractable(false);
  co_await _bingoCard->RenderAsync(model, lottery);
  // What the draw pays is laid out, icons and all, before the card shows, so that it opens at once when the balls
  // have dropped.
  if (lottery && !lottery->Rewards.IsEmpty()) {
    _acquiredRewards = co_await PopupCreator::CreateAsync<BingoAcquiredRewardsPopup>();
    co_await _acquiredRewards->PrepareAsync(lottery->Rewards);
  }
  AndroidBackKey::RegisterClickCallback(_closeButton);
  co_await FullScreenPopupContentBase::ShowAsync(/*hasCloseButton=*/false);
  // The click handlers follow after this on purpose: while a full card waits for its close click,
  // that click has to lead to the next card and must not hide the panel.
  co_await AnimateAsync(eventMaster, model, lottery);

  AddSE(_rewardsButton->OnClick()).Subscribe(this, [this] { ShowPopupAsync<BingoRewardConfirmPopup>(_data).Forget(); });
  _rewardsButton->SetInteractable(true);
  AddSE(_nextCardButton->OnClick()).Subscribe(this, [this, eventMaster] { return NextCardAsync(eventMaster); });
  // Reads the model from _data again instead of using the local one, because AnimateAsync may have
  // replaced the card.
  UpdateNextCardButton(*_data->CurrentBingoModel());
  UpdateSpecialBingoIcon();
  AddSE(_closeButton->OnClick(), OutgameSE::Cancel).Subscribe(this, [this] { Hide(); });
  _closeButton->SetInteractable(true);
}

Task<> BingoCardPanel::AnimateAsync(Ref<EventMaster> eventMaster, Ref<BingoModel> model, Ref<BingoLottery> lottery) {
  if (!lottery) co_return;
  co_await Delay(0.5f);
  co_await _bingoCard->PlayLotteryAnimationAsync(eventMaster, model, lottery);
  MissionCompletedModule::NotifyRefType(AchievementNotifyType::BingoCard);
  // Set just when the draw paid something, so a draw without rewards ends here.
  if (!_acquiredRewards) co_return;
  // The exchange empties the member as the popup is handed over. It is not awaited, so the steps
  // below go on while it is open.
  ShowPopupAsync(std::exchange(_acquiredRewards, nullptr)).Forget();
  bool completes = false;
  for (const auto& [id, count] : lottery->Rewards) {
    // Books the draw onto the card in memory, so the reward list opened later shows what is left:
    // with a MaxCount of 10, 3 wins before and 1 now, it goes from 7 to 6.
    model->GotRewards.GetOrAdd(id) += count;
    const auto row = BingoRewardMaster::GetOrDefault(id);
    completes = completes || (row && row->Category == BingoRewardCategory::Complete);
  }
  if (!completes) co_return;
  // A full card: every square open, and the close button leads to the next card first.
  _bingoCard->ClearCardNumbers();
  _closeButton->SetInteractable(true);
  // Waits for a single click. The handler that hides the panel is not subscribed yet, so the panel
  // stays open.
  co_await _closeButton->OnClick().FirstAsync();
  SoundPlayer::Play(OutgameSE::OK);
  co_await Popup(GameText::BingoCardSwitchConfirm)
      .MainButtonAlone()
      .ShowOkPopupAsync(std::string(GameText::CurrentBingoCardCompleted), "OK");
  const auto next = co_await ApiClient::Create<IEventBingoService>().GetBingoCardAsync(eventMaster->Id);
  co_await RefuseUnlessShowable(next, nullptr);
  // Replaced after the check, so a refused answer leaves the previous cards in place. The local
  // model still refers to the completed card from here on.
  _data = next;
  UpdateCardView();
}

// Asks for confirmation, lets the player pick a type where the event has special cards, then
// requests the new card and swaps it in. The reward list can be opened from the confirmation as
// often as wanted.
Task<> BingoCardPanel::NextCardAsync(Ref<EventMaster> eventMaster) {
  const auto confirm = co_await PopupCreator::CreateAsync<SimplePopup>();
  co_await confirm->AddTextAsync(std::string(GameText::MoveToNextBingoCardConfirm));
  const auto rewards = co_await confirm->AddBottomButtonAsync();
  rewards->SetText(std::string(GameText::RewardsConfirm));
  AddSE(rewards->OnClick()).Subscribe(this, [this] { ShowPopupAsync<BingoRewardConfirmPopup>(_data).Forget(); });
  co_await confirm->AddCloseButtonAsync();
  const auto next = co_await confirm->AddBottomButtonAsync(/*isPrimary=*/true);
  next->SetText(std::string(_existSpecialBingo ? GameText::ToSelectCard : GameText::ToNextCard));
  confirm->ShowAsync().Forget();
  // Closing the type choice leaves the confirmation open for another try.
  BingoCardType chosenType = BingoCardType::Normal;
  while (true) {
    // Each round waits for a fresh click on the confirm button. Without special cards the first
    // click is enough and the type stays Normal.
    co_await AddSE(next->OnClick()).FirstAsync();
    if (!_existSpecialBingo) break;
    const auto chosen = co_await ShowPopupAsync<BingoCardTypeSelectPopup>(eventMaster->Id);
    if (!chosen) continue;
    chosenType = *chosen;
    break;
  }
  confirm->HideAsync().Forget();
  const auto [card, inventory] =
      co_await ApiClient::Create<IEventBingoService>().UpdateBingoCardAsync(eventMaster->Id, chosenType);
  // Has to come before UpdateCardView, since the special card icon there depends on the stock in
  // the wallet.
  Player::UpdateInventory(inventory);
  if (!card || !IsKnownCard(*card)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a bingo card");
  _data->CurrentCardType = card->CardType;
  // Swaps just the model of the answered type: if the player has a Normal and a Special card and
  // the answer is Special, the Normal one is kept as it was.
  _data->BingoModels = _data->BingoModels.Select(
      [&](const Ref<BingoModel>& model) { return model->CardType == card->CardType ? card : model; });
  UpdateCardView();
}

Task<> ShowBingoCardPanelAsync(Ref<EventMaster> master, Ref<BingoCardTypeData> cards, Ref<BingoLottery> lottery,
                               std::function<void(Ref<BingoModel>)> onNextCard) {
  const auto panel = co_await FullScreenPopupCreator::CreateAsync<BingoCardPanel>();
  // Subscribed before the panel is shown, because a draw that completes the card switches to the
  // next one while ShowAsync is still running.
  if (onNextCard) panel->OnNextCard().Subscribe(panel, onNextCard);
  co_await panel->ShowAsync(master, cards, lottery);
}

// The card type choice.

Task<std::optional<BingoCardType>> BingoCardTypeSelectPopup::ShowAsync(int eventId) {
  // The result is stored before hiding starts, as it is returned once the popup is hidden. Closing
  // by the close button leaves it empty.
  AddSE(_normalCard->OnClick()).Subscribe(this, [this] {
    _result = BingoCardType::Normal;
    HideAsync().Forget();
  });
  AddSE(_specialCard->OnClick()).Subscribe(this, [this] {
    _result = BingoCardType::Special;
    HideAsync().Forget();
  });
  // Both pictures are bound before the popup shows. For event 12 the first path ends in
  // bingo_select_normal_12.png.
  co_await BindAtNativeSizeAsync(Format(ImageFilePathFormat, "normal", eventId),
                                 _normalCard->GetComponentInChildren<RawImage>());
  co_await BindAtNativeSizeAsync(Format(ImageFilePathFormat, "special", eventId),
                                 _specialCard->GetComponentInChildren<RawImage>());
  co_await AddCloseButtonAsync();
  // The two pictures name the types themselves; an empty title band above them would only look broken.
  Frame()->HeaderArea()->SetActive(false);
  // Without a special card in stock, the choice is visible but cannot be pressed.
  _specialCard->SetInteractable(HoldsSpecialBingoCard());
  co_await ZVNPopupContentBase::ShowAsync();
  co_await WaitHideAsync();
  co_return _result;
}

}  // namespace Game
