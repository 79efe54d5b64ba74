/*
 * Plays the medals won in a live on the result screen. LoadResultAsync loads the module and then
 * waits for its counting to finish, which is what holds back the scene's next step.
 * InitializeAsync works out the amounts and stores the animation as a task; FinishOpenAsync runs
 * it, reports the count as done and then offers to extend the bonus time. The point view splits
 * the gain into base, card bonus and boost, and counts them up one after another.
 */
#include "game/events/slot/live_result_event_slot_module.h"

#include <cmath>
#include "game/events/slot/slot_kind.h"

#include "game/app/extensions/text_extensions.h"
#include "game/events/slot/event_slot_module.h"
#include "game/events/slot/slot_auto_save_data.h"
#include "game/events/slot/slot_bonus_time.h"
#include "game/live/live_mode.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live_result/event/live_result_event_presenter.h"
#include "game/live_result/exp/live_result_boost_views.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "pumice/helpers/task_helper.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/card.h"
#include "shared/services/live_result.h"

namespace Game {

REGISTER(LiveResultEventSlotPointView, _totalStockPointText, _getStockPointText, _bonusStockPointText, _bonusView,
         _boostMultipliers);
REGISTER(LiveResultEventSlotModule, _liveResultEventSlotPointView, _boostView, _voltageBoostView, _slotCommonView);

namespace {

constexpr char Plus[] = "+ ";

/// The scene's next buttons come once the medals have been counted.
Task<> LoadResultAsync(LiveResultEventParts parts) {
  const auto slot = parts.EventData.As<EventSlotData>();
  // Without a slot record there is nothing to show, and the result goes on at once.
  if (!slot) co_return;
  Ref<LiveResultEventSlotModule> module;
  {
    // The block covers the load alone; the module takes its own while it counts.
    const auto block = InputBlockController::BlockWhileHeld();
    module = co_await SceneManager::LoadModuleAsync<LiveResultEventSlotModule>(
        [parts, slot](Ref<LiveResultEventSlotModule> loaded) {
          return loaded->InitializeAsync(parts.Master, slot, parts.Data, parts.AnimeDuration);
        });
  }
  co_await module->CountedAsync();
}

Task<> CountAsync(Ref<Text> text, int from, int to, float duration, std::string prefix = "") {
  // A duration of 0 is counted without sound.
  return PlayRaiseDurationTimeAsync(
      text, to, {.Start = from, .Duration = duration, .Prefix = std::move(prefix), .HasSound = duration > 0});
}

}  // namespace

LiveResultEventSlotPointView::Steps LiveResultEventSlotPointView::StepsOf(int medals, int cardBonusPercent,
                                                                          int boostMultiplier, bool isQuest) {
  // Each step holds the running sum, not its own share. 150 medals with a card bonus of 25 percent
  // and a boost of 3 give 150, then 187 (the 37.5 is cut to 37), then 561, as the boost multiplies
  // the card bonus too. With isQuest set the cards are left out and the result is 450. A boost of
  // 0 or 1 changes nothing.
  Steps steps{.Base = medals};
  steps.WithCards = medals;
  if (!isQuest && cardBonusPercent >= 1) {
    steps.WithCards += static_cast<int>(static_cast<float>(medals) * static_cast<float>(cardBonusPercent) / 100.0f);
  }
  steps.WithBoost = boostMultiplier >= 2 ? steps.WithCards * boostMultiplier : steps.WithCards;
  return steps;
}

int LiveResultEventSlotPointView::CardBonusOf(const Ref<EventMaster>& master, const Array<Ref<Card>>& cards) {
  const auto bonus = EventSpecificBonusMaster::GetOrDefault(master->Id);
  if (!bonus) return 0;
  int percent = 0;
  // Adds up the percentages of the first 4 cards at most: 10, 0, 20 and 5 give 35. A card without
  // a master row adds nothing.
  for (int i = 0; i < std::min(cards.Count(), 4); ++i) {
    if (const auto row = CardMaster::GetOrDefault(cards[i]->Id)) percent += bonus->GetPointBonusPercent(row);
  }
  return percent;
}

void LiveResultEventSlotPointView::Initialize(Ref<EventMaster> master, int medals, Ref<LiveResultData> result) {
  _boostMultiplier = std::max(result->LiveResult->BoostMultiplier, 1);
  for (const auto& mark : _boostMultipliers) mark->SetActive(_boostMultiplier >= 2);
  _cardBonus = CardBonusOf(master, result->LiveResult->Cards);
  _getStockMedal = medals;
  // The total starts from the medals held before the live, so that it can count up to the new
  // balance; a stock the player did not have starts at 0.
  _requiredStock = result->PrevStocks.GetValueOrDefault(master->StockId);
  _totalStockPointText->SetText(std::to_string(_requiredStock));
  _getStockPointText->SetText(Format("{0}0", Plus));
  _bonusStockPointText->SetText(Format("{0}0", Plus));
}

Task<> LiveResultEventSlotPointView::AnimateAsync(bool isQuest, float duration) {
  _bonusView->SetActive(!isQuest);
  const auto steps = StepsOf(_getStockMedal, _cardBonus, _boostMultiplier, isQuest);
  const int total = _requiredStock;
  // Two texts count over the same duration, and waiting for one of them is enough to time the
  // step. From 1000 medals, with the amounts 150, 187 and 561, the total runs to 1150, 1187 and
  // 1561.
  CountAsync(_totalStockPointText, total, total + steps.Base, duration).Forget();
  co_await CountAsync(_getStockPointText, 0, steps.Base, duration, Plus);
  if (!isQuest && _cardBonus >= 1) {
    co_await Delay(duration);
    CountAsync(_totalStockPointText, total + steps.Base, total + steps.WithCards, duration).Forget();
    CountAsync(_getStockPointText, steps.Base, steps.WithCards, duration, Plus).Forget();
    // This text counts the percentage and not the medals it brings, so a 25 percent bonus ends at
    // 25.
    co_await CountAsync(_bonusStockPointText, 0, _cardBonus, duration, Plus);
  }
  if (_boostMultiplier >= 2) {
    co_await Delay(duration);
    // The interval is not awaited, so it takes its own copy of the marks and does not reach into
    // the view.
    const auto marks = _boostMultipliers;
    SetIntervalAsync(duration, [marks](float share) {
      // Half a sine wave: the scale is 1 at share 0, 1.2 at 0.5 and 1 again at 1, so the marks end
      // at their normal size.
      const float scale = 1 + 0.2f * std::sin(static_cast<float>(M_PI) * share);
      for (const auto& mark : marks) mark->SetLocalScale({scale, scale, scale});
    }).Forget();
    // Starts from WithCards even when the card step was skipped, since the two amounts are then
    // equal and the count has no jump.
    CountAsync(_getStockPointText, steps.WithCards, steps.WithBoost, duration, Plus).Forget();
    co_await CountAsync(_totalStockPointText, total + steps.WithCards, total + steps.WithBoost, duration);
  }
}

Task<> LiveResultEventSlotModule::InitializeAsync(Ref<EventMaster> master, Ref<EventSlotData> data,
                                                  Ref<LiveResultData> result, float duration) {
  co_await RefuseUnlessShowable(data);
  _master = master;
  const auto& info = result->LiveStartInfo;
  // A live whose mode leaves the event's bonus points out counts no card bonus either.
  const bool withoutBonus = info && !info->Mode().Results(*info).ShowsPointBonus;
  // Kept for FinishOpenAsync, so that counting does not begin before the screen has opened. The
  // flag goes in as isQuest, which hides the bonus view and drops the card step.
  _finishOpenTask = [view = _liveResultEventSlotPointView, withoutBonus, duration] {
    return view->AnimateAsync(withoutBonus, duration);
  };
  _slotCommonView->Initialize(master, data);
  _liveResultEventSlotPointView->Initialize(master, data->ResultGetMedalBaseAmount, result);
  _boostView->SetData(*result);
  _voltageBoostView->SetData(*result);
}

Task<> LiveResultEventSlotModule::FinishOpenAsync() {
  {
    // Completes the count even when the animation throws; otherwise LoadResultAsync would wait
    // forever. It is declared before the input block and so destroyed after it, which means that
    // input is free by the time the waiting scene goes on.
    const Disposable counted([self = Ref(this)] { self->_counted.TrySetResult(); });
    const auto block = InputBlockController::BlockWhileHeld();
    if (_finishOpenTask) co_await _finishOpenTask();
  }
  // Outside the block above, because the popup needs input. It is not awaited, so opening the
  // screen does not depend on the player's reply.
  ShowSlotBonusTimeExtendConfirmPopup();
}

void LiveResultEventSlotModule::ShowSlotBonusTimeExtendConfirmPopup() {
  ConfirmBonusTimeExtendAndExecuteAsync(SlotAutoSaveData::Load(), _master).Forget();
}

// Names the same record type that LoadResultAsync asks for.
const std::type_info* SlotEventKind::ResultRecord() const { return &typeid(EventSlotData); }

// LoadResultAsync takes the parts by value, so they stay alive across its waits whatever becomes
// of the caller's reference.
Task<> SlotEventKind::PlayResultAsync(const LiveResultEventParts& parts) const { return LoadResultAsync(parts); }

}  // namespace Game
