/*
 * Shows an auto play run of the slot event while it goes on, and its totals afterwards. Both
 * displays draw on the run kept in SlotAutoSaveData: Render writes the panel's counters, also for
 * the view inside the result popup, and the popup adds an icon for each stock won.
 * ShowResultAndResetAsync puts the popup on screen and then clears the record, so the popup has to
 * read what it needs before its ShowAsync ends.
 */
#include "game/events/slot/slot_auto.h"

#include <cmath>

#include "engine/ui/grid_layout.h"
#include "engine/ui/layout.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/events/slot/slot_auto_save_data.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/slot_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_slot_texts.h"
#include "game/ui/stock/stock_icon.h"

namespace Game {

REGISTER(SlotAutoView, _stockAmountText, _useAmountText, _playCountText, _maxCountText, _effectCountTexts,
         _chanceCountText);
REGISTER(SlotAutoResultPopup, _content, _view, _playCountText, _prevStockAmount, _stockIconBase);

// Ids outside 1 to `maxEffectId` are skipped, so element 0 stays 0. A maximum of -1, from an empty
// list of texts, gives an empty array. Effects 2, 2 and 5 with a maximum of 3 give {0, 0, 2, 0}.
Array<int> SlotAutoView::CountByEffect(const Array<Ref<SlotRewardMaster>>& rewards, int maxEffectId) {
  Array<int> counts = Array<int>::Repeat(0, std::max(maxEffectId + 1, 0));
  for (const auto& reward : rewards) {
    if (reward->EffectId >= 1 && reward->EffectId <= maxEffectId) ++counts[reward->EffectId];
  }
  return counts;
}

void SlotAutoView::Show(Ref<SlotAutoSaveData> data) {
  SetActive(true);
  const int use = data->UseAmount();
  _useAmountText->SetText(std::to_string(use));
  // A run whose multiplier is still 0 costs 0, and the check keeps that from dividing by zero. 95
  // medals at 30 a spin show 3. Render does not touch this text.
  _maxCountText->SetText(std::to_string(use != 0 ? data->StockAmount() / use : 0));
  Render(data);
}

void SlotAutoView::Render(Ref<SlotAutoSaveData> data) {
  _stockAmountText->SetText(std::to_string(data->StockAmount()));
  if (_playCountText) _playCountText->SetText(std::to_string(data->RewardIds.Count()));
  const auto counts = CountByEffect(data->RewardMasters(), _effectCountTexts.Count() - 1);
  for (int i = 1; i < _effectCountTexts.Count(); ++i) _effectCountTexts[i]->SetText(std::to_string(counts[i]));
  _chanceCountText->SetText(std::to_string(data->ChanceCount));
}

void SlotAutoView::LateUpdate() {
  const auto covered = _covered.Lock();
  if (!covered) return;
  const auto centreOf = [](const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
  };
  const RectTransform& controls = *covered->GetRectTransform();
  RectTransform& panel = *GetRectTransform();
  const Vector2 size = controls.Size();
  if (std::abs(panel.Width() - size.x) + std::abs(panel.Height() - size.y) > 0.5f) panel.SetSize(size);
  // Measured after the resize, since resizing about a pivot away from the middle moves the centre.
  const Vector3 shift = centreOf(controls) - centreOf(panel);
  // Moved only when it lies off by a visible amount, so that a still screen does no layout again.
  if (std::abs(shift.x) + std::abs(shift.y) > 0.5f) panel.SetPosition(panel.Position() + shift);
}

Map<int, int> SlotAutoResultPopup::WonByStock(const Array<Ref<SlotRewardMaster>>& rewards, int multiplier) {
  Array<int> ids;
  for (const auto& reward : rewards) {
    if (!ids.Contains(reward->StockPrimaryKey)) ids.Add(reward->StockPrimaryKey);
  }
  Map<int, int> won;
  // The keys go in first, sorted and at 0, so the sums below find their entry. Stock 7 won as 2
  // and 1 and stock 3 won as 1, times 10, give 10 of stock 3 and 30 of stock 7.
  for (const int id : ids.OrderBy([](int id) { return id; })) won.Add(id, 0);
  for (const auto& reward : rewards) won.At(reward->StockPrimaryKey) += reward->Amount * multiplier;
  return won;
}

Task<> SlotAutoResultPopup::ShowAsync(Ref<SlotAutoSaveData> data) {
  SetTitle(GameText::SlotAutoResultTitle);
  _view->Render(data);
  const int spins = data->RewardIds.Count();
  _playCountText->SetText(GameText::SlotAutoResultPlayCount.Format(spins));
  // Spins pay back, so what is left and what the spins cost do not add up to the start.
  const int before =
      data->StartStockAmount > 0 ? data->StartStockAmount : data->StockAmount() + spins * data->UseAmount();
  _prevStockAmount->SetText(std::to_string(before));
  const auto won = WonByStock(data->RewardMasters(), data->Multiplier);
  const Vector2 size = _content->SizeDelta();
  // Up to five icons leave the height alone; eleven need 2 extra rows and add 288.
  _content->SetSizeDelta({size.x, size.y + static_cast<float>(ExtraRows(won.Count())) * RowHeight});
  // A single row of prizes stands in the middle, as full rows do.
  if (const auto grid = _content->GetComponent<Grid>()) grid->SetColumns(std::clamp(won.Count(), 1, IconsPerRow));
  for (const auto& [stockId, amount] : won) {
    const auto icon = InstantiateBeside(_stockIconBase);
    icon->SetActive(true);
    icon->SetIconAsync(stockId, true, RewardCategory::Stock).Forget();
    icon->SetNumText(amount);
  }
  // The template may go only once the last icon has been copied from it, so a popup can be filled
  // once.
  _stockIconBase->DestroyObject();
  co_await AddCloseButtonAsync();
  co_await ZVNPopupContentBase::ShowAsync();
}

Task<> ShowResultAndResetAsync(Ref<SlotAutoSaveData> data, int currentEventId) {
  if (data->RewardIds.Any() && data->EventId == currentEventId) {
    const auto popup = co_await PopupCreator::CreateAsync<SlotAutoResultPopup>();
    co_await popup->ShowAsync(data);
    // On screen, the totals have been shown: a game closed before the popup has gone does not show them again.
    data->ResetRun();
    co_await popup->WaitHideAsync();
    co_return;
  }
  data->ResetRun();
}

}  // namespace Game
