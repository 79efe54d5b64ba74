/*
 * Plays what a live did to the poker table. PokerEventKind passes the result to LoadResultAsync,
 * which loads the module and runs InitializeAsync: PresentTableAsync first, under an input block,
 * then PresentShowdownAsync once the cards fill the slots. _shownTotal and _shownNow hold the bet
 * on screen between steps, so that each character hand counts on from where the one before it
 * ended.
 */
#include "game/events/poker/live_result_event_poker_module.h"

#include "engine/animation/playable_director.h"
#include "engine/input/input.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/sound/sound_player.h"
#include "game/events/poker/event_poker.h"
#include "game/events/poker/poker_kind.h"
#include "game/live_result/event/live_result_event_presenter.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/poker_masters.h"
#include "game/missions/mission_completed_module.h"
#include "game/ui/widgets/animation_helpers.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/event_poker.h"

namespace Game {

REGISTER(LiveResultEventPokerCutIn, _handAnimations, _ses, _rate);
REGISTER(LiveResultEventPokerModule, _cards, _tableButton, _betTotal, _betNow, _getCoin, _getCoinCanvas, _cutin,
         _cutinCanvasGroup, _cutinFinishButton, _coinAnimation, _getCoinTextFlash, _characterHandAnimation,
         _characterHandTexts, _characterHandCoinText, _foldButton, _tapPrompt);

namespace {

// The parts are taken by value, so the suspended coroutine and its callback own copies and do not
// depend on the caller's reference.
Task<> LoadResultAsync(LiveResultEventParts parts) {
  co_await SceneManager::LoadModuleAsync<LiveResultEventPokerModule>([parts](Ref<LiveResultEventPokerModule> module) {
    return module->InitializeAsync(parts.Master, parts.EventData.As<EventPokerData>());
  });
}

/// "2" for 2, "1.5" for 1.5.
std::string MultiplierText(float multiplier) {
  // std::to_string writes six decimals: 1.5 gives "1.500000", cut to "1.5", and 2 gives
  // "2.000000", cut to "2." and then "2". The point stops the cut, so 10 keeps its zero.
  std::string text = std::to_string(multiplier);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

void LiveResultEventPokerCutIn::PlayAnimation(PokerHandCategory hand, const Array<Ref<EventTrump>>&) {
  const int index = ToInt(hand);
  const auto row = PokerCoinMultiplierMaster::GetOrDefault(hand);
  _rate->SetText(Format("BET×{0}GET!", MultiplierText(row ? row->Multiplier : 1.0f)));
  SetActive(true);
  // A hand past the end of either array still shows its rate, but without the performance or the
  // sound. The other performances are switched off first, so that one shows at a time.
  if (index < _handAnimations.Count()) {
    for (const auto& animation : _handAnimations) animation->SetActive(false);
    _handAnimations[index]->SetActive(true);
    _handAnimations[index]->Play();
  }
  if (index < _ses.Count()) SoundPlayer::Play(_ses[index]);
}

std::pair<PokerHandCategory, Array<Ref<EventTrump>>> LiveResultEventPokerModule::GetHand(
    const Array<Ref<EventTrump>>& cards) {
  return EventPoker::BestHand(cards);
}

Task<> LiveResultEventPokerModule::OpenAsync() { co_await Tween::Fade(_canvasGroup, 1, FadeTime); }

Task<> LiveResultEventPokerModule::FoldAsync(Ref<EventMaster> master, Ref<EventPokerData> data) {
  // By the time this is true the popup has updated the data and the slots, so just the bet is left
  // to clear. A declined fold leaves it as it stands.
  if (co_await EventPokerFoldPopup::AskAndFoldAsync(master, _cards, data)) ShowBet(0, 0);
}

void LiveResultEventPokerModule::ShowBet(int total, int now) {
  _shownTotal = total;
  _shownNow = now;
  _betTotal->SetText(std::to_string(total));
  _betNow->SetText("+" + std::to_string(now));
}

Task<> LiveResultEventPokerModule::InitializeAsync(Ref<EventMaster> master, Ref<EventPokerData> data) {
  // The refusal must not return normally, because the next line already reads the record.
  if (!data) co_await ErrorHandlingFilter::RefuseAnswerAsync("another event's record in place of the poker's");
  co_await RefuseUnlessShowable(data->DrawCards);
  _cutin->SetActive(false);
  _getCoinCanvas->SetAlpha(0);
  _tapPrompt->SetActive(false);
  {
    // The block is released at the closing brace. It has to be gone before the showdown, which
    // waits for a click on the cut-in's button.
    const auto block = InputBlockController::BlockWhileHeld();
    co_await PresentTableAsync(master, data);
  }
  if (data->DrawCards.Count() < _cards.Count()) co_return;
  co_await PresentShowdownAsync(data);
}

Task<> LiveResultEventPokerModule::PresentTableAsync(Ref<EventMaster> master, Ref<EventPokerData> data) {
  const auto hands =
      data->IsFlipCard ? EventPoker::CalculateCharacterHands(data->DrawCards) : Array<Ref<PokerCharacterHandMaster>>();
  int handCoins = 0;
  for (const auto& hand : hands) handCoins += hand->CoinAmount;
  // The bet starts without the character hands' coins, which the loop below adds back one hand at
  // a time. With a total of 500, a gain of 120 and hands worth 30 and 20, it shows 450 and +70,
  // then 480 and +100, then 500 and +120.
  ShowBet(data->TotalPoint - handCoins, data->ResultGetPoint - handCoins);

  AddSE(_tableButton->OnClick()).Subscribe(this, [] { EventPokerHandTipsPopup::ShowPopupAsync().Forget(); });

  const auto& drawn = data->DrawCards;
  Array<Task<>> deals;
  for (int i = 0; i < std::min(_cards.Count(), drawn.Count()); ++i) {
    // The card that this live dealt is laid face down, to be turned over once the module has faded
    // in. Without a new card the whole hand lies open.
    const bool isNewest = data->IsFlipCard && i == drawn.Count() - 1;
    deals.Add(_cards[i]->SetDataAsync(drawn[i], /*isOpen=*/!isNewest));
  }
  co_await WhenAll(deals);

  // A full table goes on to the showdown, so it offers no fold.
  _foldButton->SetActive(drawn.Count() != _cards.Count());
  AddSE(_foldButton->OnClick()).Subscribe(this, [this, master, data] { return FoldAsync(master, data); });
  co_await OpenAsync();
  if (!data->IsFlipCard || drawn.IsEmpty()) co_return;

  co_await Delay(0.3f);
  SoundPlayer::Play(OutgameSE::PokerCardOpen);
  // Each half of the turn takes 0.2 seconds, 0.4 in all. An empty slot gives no tween to wait for.
  if (const auto flip = _cards[std::min(drawn.Count(), _cards.Count()) - 1]->PlayOpenAnimation(0.2f, false))
    co_await *flip;

  for (const auto& hand : hands) {
    for (const auto& text : _characterHandTexts) text->SetText(hand->Name);
    _characterHandCoinText->SetText(Format("BET +{0}", hand->CoinAmount));
    _characterHandAnimation->Play(0);
    co_await Delay(0.4f);
    Array<Ref<TrumpCard>> members;
    // Each character of the hand is matched to the first card that shows it, so a character drawn
    // twice lights up one card.
    for (const int id : hand->CharacterIds) {
      for (int i = 0; i < std::min(drawn.Count(), _cards.Count()); ++i) {
        if (drawn[i]->CharacterId() != id) continue;
        members.Add(_cards[i]);
        break;
      }
    }
    for (const auto& card : members) card->ToggleCharacterHandFrame(true);
    SoundPlayer::Play(OutgameSE::PokerShowdown3);
    // The fields move to the new sums at once while the texts take 0.3 seconds to count up. An
    // early touch therefore cannot make the next hand start from a half-counted value.
    const int total = _shownTotal;
    const int now = _shownNow;
    _shownTotal += hand->CoinAmount;
    _shownNow += hand->CoinAmount;
    Tween::Count(this, total, _shownTotal, 0.3f, [this](int64_t shown) { _betTotal->SetText(std::to_string(shown)); });
    Tween::Count(this, now, _shownNow, 0.3f, [this](int64_t shown) { _betNow->SetText("+" + std::to_string(shown)); });
    // The banner waits for a touch anywhere, which the block of the table's presentation does not stop.
    _tapPrompt->SetActive(true);
    co_await WaitUntil(&Input::PrimaryDown);
    _tapPrompt->SetActive(false);
    for (const auto& card : members) card->ToggleCharacterHandFrame(false);
    co_await _characterHandAnimation->PlayAsync(1);
  }
  // With a full table this notice is left to the end of the cut-in in PresentShowdownAsync, so
  // that it is not given twice.
  if (drawn.Count() != _cards.Count()) MissionCompletedModule::NotifyRefType(AchievementNotifyType::PokerHand);
}

Task<> LiveResultEventPokerModule::PresentShowdownAsync(Ref<EventPokerData> data) {
  const auto [hand, cards] = GetHand(data->DrawCards);
  // A high card has no combination to point out, so it goes straight to the cut-in.
  if (hand != PokerHandCategory::HighCard) {
    Array<Task<>> highlights;
    for (int i = 0; i < std::min(data->DrawCards.Count(), _cards.Count()); ++i) {
      if (cards.Contains(data->DrawCards[i])) highlights.Add(_cards[i]->PlayHighlightAnimationAsync());
    }
    co_await WhenAll(highlights);
  }
  // The fade at the end of the cut-in leaves this group at zero, so it is made opaque before each
  // performance.
  _cutinCanvasGroup->SetAlpha(1);
  _cutin->PlayAnimation(hand, cards);
  co_await _cutinFinishButton->OnClick().FirstAsync();
  SoundPlayer::Play(OutgameSE::OK);
  co_await Tween::Fade(_cutinCanvasGroup, 0, 0.2f);
  _cutin->SetActive(false);
  MissionCompletedModule::NotifyRefType(AchievementNotifyType::PokerHand);

  const int coins = EventPoker::CoinsWon(hand, data->TotalPoint);
  Tween::Fade(_getCoinCanvas, 1, 0.3f);
  Task<> coinShower = _coinAnimation->PlayAsync();
  // After 0.66 seconds the flash and the sound start, and then the bet runs down to 0 while the
  // coins run up from 0, both over 0.5 seconds. The count ends at about 1.16 seconds, and the
  // presentation ends when the coin animation is over too.
  const auto count = Tween::Sequence(this)
                         .AppendInterval(0.66f)
                         .AppendCallback([this] { _getCoinTextFlash->Play(); })
                         .AppendCallback([] { SoundPlayer::Play(OutgameSE::PokerCoinDrop); })
                         .Append(Tween::Count(this, data->TotalPoint, 0, 0.5f,
                                              [this](int64_t shown) { _betTotal->SetText(std::to_string(shown)); }))
                         .Join(Tween::Count(this, 0, coins, 0.5f,
                                            [this](int64_t shown) { _getCoin->SetText(std::to_string(shown)); }));
  co_await WhenAll(coinShower, count.ToTask());
}

const std::type_info* PokerEventKind::ResultRecord() const { return &typeid(EventPokerData); }

Task<> PokerEventKind::PlayResultAsync(const LiveResultEventParts& parts) const { return LoadResultAsync(parts); }

}  // namespace Game
