/*
 * Shows the player's poker hand on the event top and in the card check, and trades it for a new
 * one by folding. Hands from the server are checked against the master tables before they are
 * shown, because the cards read their rows without further checks. The module, the card check and
 * the fold share one EventPokerData: the fold writes the new hand and the cleared points into it,
 * and the card check reads them when next opened. A card takes its record through SetDataAsync and
 * is turned by PlayOpenAnimation, which does nothing without a record.
 */
#include "game/events/poker/event_poker.h"

#include "engine/render/image.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/live.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/event_panels.h"
#include "game/events/event_top_presenter.h"
#include "game/events/poker/poker_kind.h"
#include "game/live_result/event/live_result_event_presenter.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/poker_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_poker_texts.h"
#include "game/masters/text/events_texts.h"
#include "game/scaffold/status_header_module.h"
#include "game/ui/popup/message.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/event_poker.h"
#include "shared/logic/stamina_manager.h"
#include "shared/objects/card.h"

namespace Game {

REGISTER(TrumpCard, _confirmed, _unconfirmed, _numberTexts, _textColors, _characterImage, _highlightAnimation,
         _nextFrame, _leftSuitImages, _rightSuitImages, _characterHandFrame, _trumpCardFrontSide, _trumpCardFlipSide);
REGISTER(EventPokerModule, _liveButton, _cardCheckButton, _cards, _coinRankingButton, _rankText, _foldButton);
REGISTER(EventPokerCardCheckPopup, _logo, _point, _tableButton, _cards);
REGISTER(EventPokerFoldPopup, _currentVoltageText, _afterVoltageText, _confirmationText, _pointText,
         _voltageValueLackColor);

namespace {

constexpr char FrontSidePath[] = "ondemand/event/trump_front.png";
constexpr char BackSidePath[] = "ondemand/event/trump_back.png";
// The two scales differ only in width: a side shrinks to a line and the other grows out of it,
// which looks like a card being turned.
const Vector3 Open{1, 1, 1};
const Vector3 Close{0, 1, 1};

/// While the points are counted, the rankings and the fold wait for the results.
bool AdmitUnlessCounting(const Ref<EventMaster>& master) {
  // Both buttons ask this when pressed, so a term that changes while the screen is open is still
  // noticed.
  return AdmitOrExplain(!master->IsCountingTerm(), {},
                        std::string(GameText::EventEnded) + "\n" + std::string(GameText::PleaseWaitForResult));
}

}  // namespace

// The card.

std::string TrumpCard::ConvertTrumpNumberToString(int number) {
  // The ace and the court cards get letters and the rest their digits: 1 gives "A", 10 gives "10"
  // and 12 gives "Q".
  switch (number) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(number);
  }
}

void TrumpCard::Start() {
  Tween::Fade(_characterHandFrame, 0, 0.1f);
  // Both sides fit the slot that the layout gives them.
  BindAsync(std::string(FrontSidePath), _trumpCardFrontSide).Forget();
  BindAsync(std::string(BackSidePath), _trumpCardFlipSide).Forget();
}

// Fills the front of the card and turns it up if asked. A null card only clears the record: the
// pictures stay as they are, and the card can no longer be turned until it gets a new one.
Task<> TrumpCard::SetDataAsync(Ref<EventTrump> card, bool isOpen) {
  _data = card;
  if (!card) co_return;
  // The suit's number is the index into the colours and both image lists, so their order in the
  // layout must match the enum's. A suit past the colours keeps the label's present colour.
  const int suit = ToInt(card->Suit);
  for (const auto& label : _numberTexts) {
    label->SetText(ConvertTrumpNumberToString(card->Number));
    if (suit < _textColors.Count()) label->SetColor(_textColors[suit]);
  }
  for (int i = 0; i < _leftSuitImages.Count(); ++i) _leftSuitImages[i]->SetActive(i == suit);
  for (int i = 0; i < _rightSuitImages.Count(); ++i) _rightSuitImages[i]->SetActive(i == suit);
  const auto master = card->Master();
  const auto figure = Card::CreatePerfectCard(master->ImageId, CardIllustType::MaxLimitBreak);
  co_await BindAsync(figure->LoadSDImageAsync(Card::SDPose(master->Pose), /*isDj=*/false), _characterImage);
  // Another card may have been set while the picture was loading; only the call whose card is
  // still the current one may turn it up.
  if (isOpen && _data == card) PlayOpenAnimation(0, /*isInverse=*/false);
}

// Turns the card over, to its back when isInverse is set. The closing side narrows first and the
// target side widens after it, each for the given duration, so a turn of 0.2 takes 0.4 in all.
// Without a record there is nothing to turn, and callers must allow for an empty result.
std::optional<Tween> TrumpCard::PlayOpenAnimation(float duration, bool isInverse) {
  if (!_data) return std::nullopt;
  const Ref<RectTransform> target = isInverse ? _unconfirmed : _confirmed;
  const Ref<RectTransform> closing = isInverse ? _confirmed : _unconfirmed;
  // Tweens still running on either side would fight over the scales set below.
  Tween::KillAll(target);
  Tween::KillAll(closing);
  target->SetActive(true);
  closing->SetActive(true);
  target->SetLocalScale(Close);
  return Tween::Sequence(this)
      .Append(Tween::Scale(closing, Close, duration))
      .AppendCallback([closing] {
        // The hidden side gets its full width back, so that it starts the next turn from there and
        // not as a line.
        closing->SetActive(false);
        closing->SetLocalScale(Open);
      })
      .Append(Tween::Scale(target, Open, duration));
}

Task<> TrumpCard::PlayHighlightAnimationAsync() {
  if (!_data) co_return;
  co_await _highlightAnimation->PlayAsync();
}

void TrumpCard::ToggleCharacterHandFrame(bool isActive) { Tween::Fade(_characterHandFrame, isActive ? 1 : 0, 0.1f); }

// The argument is turned round: true hides the frame and false shows it.
void TrumpCard::ShowNextFrame(bool isHidden) { _nextFrame->SetActive(!isHidden); }

// Tells whether a hand can be drawn: not more cards than a player holds, no null among them, and a
// master row for each trump and its picture's card. The trump's row is looked up first because
// Master() is read right after it. An empty hand passes.
bool CanShowHand(const Array<Ref<EventTrump>>& cards) {
  return cards.Count() <= EventPoker::UserCardNum && cards.All([](const Ref<EventTrump>& card) {
    return card && TrumpMaster::ContainsKey({card->Suit, card->Number}) &&
           CardMaster::ContainsKey(card->Master()->ImageId);
  });
}

Task<> RefuseUnlessShowable(Array<Ref<EventTrump>> cards) {
  if (!CanShowHand(cards)) co_await ErrorHandlingFilter::RefuseAnswerAsync("a poker hand");
}

// Opens the hand's cards from the left and frames the slot that the next card will go to. With
// five slots and three cards, slots 0 to 2 are opened and slot 3 gets the frame; with as many
// cards as slots no frame is shown.
void ShowHand(const Array<Ref<TrumpCard>>& slots, const Array<Ref<EventTrump>>& cards) {
  for (int i = 0; i < slots.Count(); ++i) {
    if (i < cards.Count()) slots[i]->SetDataAsync(cards[i], /*isOpen=*/true).Forget();
    slots[i]->ShowNextFrame(i != cards.Count());
  }
}

// The module.

std::string EventPokerModule::RankText(const Map<std::pair<int, int>, Ref<EventRank>>& ranks, int aggregationId,
                                       bool isCounting) {
  // The first entry whose key starts with the aggregation is taken; the key's second number is not
  // looked at.
  Ref<EventRank> rank;
  for (const auto& [key, entry] : ranks) {
    if (key.first != aggregationId) continue;
    rank = entry;
    break;
  }
  if (!rank || rank->Rank == 0) return "-";
  return isCounting ? "??" : std::to_string(rank->Rank);
}

Task<> EventPokerModule::InitializeAsync(Ref<EventPokerData> data, Ref<EventMaster> master,
                                         Ref<EventCommonButtonsView> buttons, Ref<EventInfo> info) {
  // Both checks come before the buttons are wired, and this one before the record is first read.
  if (!data) co_await ErrorHandlingFilter::RefuseAnswerAsync("another event's record in place of the poker's");
  co_await RefuseUnlessShowable(data->DrawCards);
  PointAggregateTermFilter(AddSE(_liveButton->OnClick()), master).Subscribe(this, [] {
    return Routes::LiveModeSelect.BackToAsync();
  });
  TermFilter(AddSE(_cardCheckButton->OnClick()), master).Subscribe(this, [master, data] {
    // The handler holds the record itself, not its hand, so after a fold the popup shows the new
    // cards and points.
    EventPokerCardCheckPopup::CreatePopupAsync(master, data).Forget();
  });
  ShowHand(_cards, data->DrawCards);

  const bool isCounting = master->IsCountingTerm();
  // The coin ranking hangs on this aggregation. If the event has none, the rank shows as "-" and
  // the ranking opens with id 0.
  const auto coins = master->GetAggregationOrDefault(EventAggregationType::EngineSpecific);
  AddSE(_coinRankingButton->OnClick()).Subscribe(this, [master, coins] {
    if (!AdmitUnlessCounting(master)) return Task<>();
    return Routes::EventRanking.OpenAsync(master, coins ? coins->Id : 0);
  });
  if (buttons) buttons->AddButton(_coinRankingButton);
  // The ranks in the event's info go before those of the poker record, which serve when the info
  // is missing or has no data.
  const auto& ranks = info && info->EventData ? info->EventData->Ranks : data->Ranks;
  _rankText->SetText(coins ? RankText(ranks, coins->Id, isCounting) : "-");

  // The result tells whether a fold took place: it is false during the counting, on a cancel and
  // when the voltage is short.
  AddSE(_foldButton->OnClick()).Subscribe(this, [this, master, data] {
    if (!AdmitUnlessCounting(master)) return Task<bool>::FromResult(false);
    return EventPokerFoldPopup::AskAndFoldAsync(master, _cards, data);
  });
}

// The card check and the hand list.

Task<> EventPokerCardCheckPopup::CreatePopupAsync(Ref<EventMaster> currentEvent, Ref<EventPokerData> data) {
  const auto popup = co_await PopupCreator::CreateAsync<EventPokerCardCheckPopup>();
  const auto close = co_await popup->AddCloseButtonAsync();
  popup->SetTitle(GameText::CardCheck);
  // Not awaited, so that the wait for the close button begins at once; the task ends when that
  // button is pressed.
  popup->ShowAsync(currentEvent, data).Forget();
  co_await close->OnClick().FirstAsync();
}

Task<> EventPokerCardCheckPopup::ShowAsync(Ref<EventMaster> currentEvent, Ref<EventPokerData> data) {
  SetInt(_point, data->TotalPoint);
  BindAsync(currentEvent->GetTitleLogoAsync(), _logo).Forget();
  AddSE(_tableButton->OnClick()).Subscribe(this, [] { EventPokerHandTipsPopup::ShowPopupAsync().Forget(); });
  ShowHand(_cards, data->DrawCards);
  co_await ZVNPopupContentBase::ShowAsync();
}

Task<> EventPokerHandTipsPopup::ShowPopupAsync() {
  return TipsPopUp::ShowAsync(std::string(GameText::PokerRoleList), PagePathFormat);
}

// The fold.

Task<bool> EventPokerFoldPopup::AskAndFoldAsync(Ref<EventMaster> master, Array<Ref<TrumpCard>> cards,
                                                Ref<EventPokerData> data) {
  // Read once and handed to the popup, so that the label on its button and the branch below go by
  // the same number.
  const int voltage = StaminaManager::GetCurrentValue(StaminaCategory::Voltage);
  if (!co_await ShowPopupAsync<EventPokerFoldPopup>(voltage, data)) co_return false;
  // With too little voltage the popup's main button offers recovery, and pressing it also returns
  // true. The shortage is therefore tested again here, and nothing is folded: the player has to
  // ask again after recovering.
  if (voltage < EventPokerFoldResponse::FoldVoltageUseCount) {
    co_await StatusHeaderModule::ShowVoltageRecoveryPopupAsync(/*showRehearsalButton=*/false,
                                                               /*isMultiLiveNow=*/false);
    co_return false;
  }
  // Held until the function ends, which keeps input out during the request and the whole
  // animation.
  const auto block = InputBlockController::BlockWhileHeld();
  const auto answer = co_await ApiClient::Create<IEventPokerService>().PokerFoldAsync(master->Id);
  // The new hand is checked before the player's stamina and stocks are changed and before a card
  // is turned.
  co_await RefuseUnlessShowable(answer->DrawCards);
  Player::UpdateStamina(answer);
  Player::UpdateStocks(answer->Stocks);
  co_await Delay(0.3f);
  co_await FoldAnimationAsync(answer, cards);
  // The record is shared with the module's handlers, so it is changed in place: the points are
  // spent by the fold and the new hand replaces the old one.
  data->TotalPoint = 0;
  data->DrawCards = answer->DrawCards;
  co_return true;
}

// Asks for the fold and returns true when the main button is pressed, whether that button offers
// the fold or the recovery. The caller tells the two apart.
Task<bool> EventPokerFoldPopup::ShowAsync(int voltage, Ref<EventPokerData> data) {
  SetTitle(GameText::EventPokerFoldConfirm);
  const bool isShort = voltage < EventPokerFoldResponse::FoldVoltageUseCount;
  _currentVoltageText->SetText(std::to_string(voltage));
  // A shortage gives a negative number: if the cost were 3, a voltage of 1 would show -2, in the
  // lack colour set below.
  _afterVoltageText->SetText(std::to_string(voltage - EventPokerFoldResponse::FoldVoltageUseCount));
  if (isShort) {
    _afterVoltageText->SetColor(_voltageValueLackColor);
    _confirmationText->SetText(GameText::PokerFoldVoltageNotEnoughConfirm);
    _confirmationText->SetColor(_voltageValueLackColor);
  }
  _pointText->SetText(std::to_string(data->TotalPoint));
  const auto cancel = co_await AddCloseButtonAsync(std::string(GameText::Cancel));
  const auto ok = co_await AddCloseButtonAsync(
      std::string(isShort ? GameText::FoldVoltageRecoveryButton : GameText::FoldButton), /*isPrimary=*/true);
  co_await ZVNPopupContentBase::ShowAsync();
  // WhenAny gives the index of the button pressed first: 0 is cancel and 1 is the main button.
  co_return co_await WhenAny(cancel->OnClick().FirstAsync(), ok->OnClick().FirstAsync()) == 1;
}

// Goes over the slots three times: the old cards turn to their backs one by one, the new records
// are put in while the backs are showing, and then the new hand is turned up card by card.
Task<> EventPokerFoldPopup::FoldAnimationAsync(Ref<EventPokerFoldResponse> response, Array<Ref<TrumpCard>> cards) {
  for (const auto& card : cards) {
    // Slots that hold no card are skipped, so they make neither a sound nor a pause.
    if (!card->IsExistData()) continue;
    SoundPlayer::Play(OutgameSE::PokerCardOpen);
    if (const auto flip = card->PlayOpenAnimation(0.05f, /*isInverse=*/true)) co_await *flip;
  }
  const auto& hand = response->DrawCards;
  // The live's result lays out its own slots.
  const bool isResult = SceneManager::CurrentScene().As<LiveResultEventPresenter>() != nullptr;
  for (int i = 0; i < cards.Count(); ++i) {
    // Each picture is awaited before the first card is turned up, so none opens half loaded. Slots
    // past the new hand get null, which clears the card they held.
    co_await cards[i]->SetDataAsync(i < hand.Count() ? hand[i] : nullptr, /*isOpen=*/false);
    if (!isResult) cards[i]->ShowNextFrame(i != hand.Count());
  }
  co_await Delay(0.3f);
  // Bounded by both counts, as the hand may be shorter or longer than the row of slots.
  for (int i = 0; i < hand.Count() && i < cards.Count(); ++i) {
    SoundPlayer::Play(OutgameSE::PokerCardOpen);
    if (const auto flip = cards[i]->PlayOpenAnimation(0.2f, /*isInverse=*/false)) co_await *flip;
  }
}

Task<Ref<EventModuleBase>> PokerEventKind::LoadTopModuleAsync(const EventTopParts& parts) const {
  return EventTopPresenter::LoadModuleAsync<EventPokerModule>([parts](Ref<EventPokerModule> module) {
    // The cast gives null if the record belongs to another kind of event; InitializeAsync tests
    // for that first.
    return module->InitializeAsync(parts.Info->EventData.As<EventPokerData>(), parts.Master, parts.Buttons, parts.Info);
  });
}

}  // namespace Game
