/*
 * Runs the bonus time's countdown, the purchase of extensions and the notice that a bonus time has
 * begun. The shared state is SlotAutoSaveData, which holds the end, the number of extensions and
 * whether an offer is on screen or was already made. An extension goes from the popup's choice
 * through a price confirmation to the server, whose answer updates the inventory and the record.
 * The countdown starts again from the new end when the purchase was made from its own button;
 * other callers receive the new bonus time as a result.
 */
#include "game/events/slot/slot_bonus_time.h"

#include <cmath>

#include "engine/render/image.h"
#include "engine/ui/toggle.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/live.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/events/slot/slot_auto_save_data.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/slot_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_slot_texts.h"
#include "game/ui/popup/message.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_elements.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/ui/spinner.h"
#include "shared/services/api_status_code.h"

namespace Game {

REGISTER(EventSlotBonusTimeView, _extendButton, _frameImage, _endTimer, _label, _frameColors, _timeColors);
REGISTER(SlotBonusExtendPopup, _spinner, _currentExtendCount, _eventPointRate, _extendEndDate, _consumeElementBase);
REGISTER(SlotBonusStartNoticePopup, _toggle, _message);

namespace {

// The same value that SlotAutoSaveData::CanOfferExtension uses, so the countdown and the offer
// agree on when the window closes.
int WindowSeconds() { return GetValue(CommonValueType::EventSlotExtendableBonusTimeSeconds); }

/// Home and the live results make the offer through this.
Task<> OfferExtensionAsync(Ref<EventMaster> master) {
  co_await ConfirmBonusTimeExtendAndExecuteAsync(SlotAutoSaveData::Load(), master);
}
const Route offerRoute(Routes::OfferSlotBonusExtension, &OfferExtensionAsync);

}  // namespace

// The countdown.

std::string EventSlotBonusTimeView::FormatTimeLeft(TimeSpan left) {
  // A time that has run out shows as 00:00:00, and parts of a second are dropped. 90061 seconds
  // give 25:01:01.
  const std::int64_t seconds = std::max<std::int64_t>(0, static_cast<std::int64_t>(left.TotalSeconds()));
  return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int EventSlotBonusTimeView::LookOf(DateTime end, DateTime now, int windowSeconds) {
  // With an end at 12:00 and a window of 600 seconds, 11:59 gives 1, 12:00 and 12:05 give 0, and
  // 12:10 gives 1 again.
  return end > now || end.AddSeconds(windowSeconds) <= now ? 1 : 0;
}

void EventSlotBonusTimeView::Initialize(Ref<EventMaster> master, Ref<SlotAutoSaveData> saveData) {
  _master = master;
  _saveData = saveData;
  SetActive(false);
  if (_extendButton) AddSE(_extendButton->OnClick()).Subscribe(this, [this] { return ExtendAsync(); });
}

Task<> EventSlotBonusTimeView::ExtendAsync() {
  // When the player turned back or the server refused, there is no bonus time and the present
  // countdown goes on.
  if (const auto bonus = co_await SlotBonusExtendPopup::ExtendAsync(_master, _saveData)) StartTimer(bonus->EndDate);
}

// Serves both phases with the same `end`: called while the bonus time runs, it counts to `end`;
// called again by CountDownAsync once that has passed, it counts to the end of the window. The
// clock is read once for the phase, so that colours, label, button and target agree.
void EventSlotBonusTimeView::StartTimer(DateTime end) {
  SetActive(true);
  const DateTime now = DateTimeHelper::Now();
  const bool inBonus = end > now;
  const int look = LookOf(end, now, WindowSeconds());
  // The look is an index into the colours; where a list is too short, the colour stays as it was.
  if (look < _timeColors.Count()) _endTimer->SetColor(_timeColors[look]);
  if (look < _frameColors.Count()) _frameImage->SetColor(_frameColors[look]);
  _label->SetText(inBonus ? GameText::SlotBonusTimeActive : GameText::SlotBonusTimeExtendable);
  if (_extendButton) _extendButton->SetActive(!inBonus && _master && _master->IsOpeningTerm());
  const DateTime until = inBonus ? end : end.AddSeconds(WindowSeconds());
  // Written at once, so that the text does not wait for the timer's first report.
  _endTimer->SetText(FormatTimeLeft(until - now));
  CountDownAsync(end, inBonus, until, _timerCanceller.Token()).Forget();
}

Task<> EventSlotBonusTimeView::CountDownAsync(DateTime end, bool inBonus, DateTime until, CancellationToken token) {
  co_await DateTimeHelper::SetTimerAsync(
      until, [this](TimeSpan left) { _endTimer->SetText(FormatTimeLeft(left)); }, token);
  // The view may have gone or the countdown been cancelled during the wait, so this comes before
  // any use of the members.
  if (token.IsCancellationRequested() || IsDestroyed()) co_return;
  if (!inBonus) {
    SetActive(false);
    co_return;
  }
  // The end has been reached, so this call enters the window phase. It comes before the signal, so
  // subscribers find the view already switched over.
  StartTimer(end);
  _onEndBonusTime.OnNext();
}

// The extension.

std::string SlotBonusExtendPopup::PriceText(const Map<int, int>& costs) {
  Array<std::pair<int, int>> sorted;
  for (const auto& [stockId, amount] : costs) sorted.Add({stockId, amount});
  // Sorted here so that the text does not depend on the map's own order. Costs of 2 of stock 7 and
  // 5 of stock 3 list the 5 of stock 3 first.
  sorted = sorted.OrderBy([](const std::pair<int, int>& cost) { return cost.first; });
  return Join(std::string(GameText::CommaSymbol), sorted.Select([](const std::pair<int, int>& cost) {
    return Format("{0}{1}", cost.second, StockMaster::Get(cost.first)->Name);
  }));
}

int SlotBonusExtendPopup::MinutesUntil(DateTime end) {
  // 61 seconds count as 2 minutes.
  return static_cast<int>(std::ceil((end - DateTimeHelper::Now()).TotalMinutes()));
}

Task<Ref<SlotBonusTime>> SlotBonusExtendPopup::ExtendAsync(Ref<EventMaster> master, Ref<SlotAutoSaveData> saveData) {
  const auto count = co_await ShowPopupAsync<SlotBonusExtendPopup>(master, saveData);
  if (!count) co_return nullptr;
  // Read after the popup, which may have set the extension count back to 0, so the confirmed price
  // starts from the same count as the one the popup showed.
  const auto quote = SlotBonusTimeMaster::GetExtendDate(master, *count, saveData->BonusTimeExtendCount);
  const std::string message =
      GameText::SlotBonusConfirmExtend.Format(PriceText(quote.Costs), MinutesUntil(quote.EndDate));
  if (!co_await ShowConfirmAsync(message)) co_return nullptr;
  co_return co_await RequestExtendAsync(master, saveData, *count);
}

Task<std::optional<int>> SlotBonusExtendPopup::ShowAsync(Ref<EventMaster> master, Ref<SlotAutoSaveData> saveData) {
  SetTitle(GameText::SlotBonusExtendTitle);
  _master = master;
  _saveData = saveData;
  saveData->IsShowingBonusTimeExtendPopup(true);
  // Tied to the popup's lifetime, so the mark is cleared however the popup ends. While it stands,
  // CanOfferExtension answers no.
  Disposable([saveData] { saveData->IsShowingBonusTimeExtendPopup(false); }).AddTo(Ref(this));
  // A chain of extensions ends with the window of its last end.
  if (saveData->BonusTimeEndDate().AddSeconds(WindowSeconds()) < DateTimeHelper::Now()) {
    // Changed in memory without a save here; a successful extension later stores the count that
    // the server gives.
    saveData->BonusTimeExtendCount = 0;
  }
  _currentExtendCount->SetText(GameText::SlotBonusCurrentExtendCount.Format(saveData->BonusTimeExtendCount));

  _consumeElementBase->SetActive(false);
  const auto cancel = co_await AddCancelButtonAsync();
  Set<int> stocks;
  for (const auto& row : SlotBonusTimeMaster::GetList()) {
    // The event is checked first, so that stocks of other events do not enter the set. A stock
    // priced in several of this event's rows gets one element.
    if (row->EventPrimaryKey != master->Id || !stocks.Add(row->StockPrimaryKey)) continue;
    _stockElements.Add(InstantiateBeside(_consumeElementBase));
  }
  const auto extend = co_await AddCloseButtonAsync(std::string(GameText::Extend), /*isPrimary=*/true);
  _extendButton = extend->GetButton();
  // Stays off until Render has compared the price with what the player holds.
  _extendButton->SetInteractable(false);

  _spinner->SetSteps({1});
  _spinner->SetMin(1);
  // Asking for the largest int makes the quote's count the most that can still be bought. The
  // limit is at least 1, so that the spinner's range from 1 is not empty.
  _spinner->SetMax(static_cast<float>(std::max(
      1, SlotBonusTimeMaster::GetExtendDate(master, std::numeric_limits<int>::max(), saveData->BonusTimeExtendCount)
             .Count)));
  _spinner->SetValue(1);
  AddSE(_spinner->OnValueChanged(), OutgameSE::Select, 1).Subscribe(this, [this] { Render(); });
  co_await ZVNPopupContentBase::ShowAsync();
  // The result is the position of the button pressed: 0 for cancel, 1 for extend.
  const int chosen = co_await WhenAny(cancel->OnClick().FirstAsync(), extend->OnClick().FirstAsync());
  if (chosen == 0) co_return std::nullopt;
  co_return _spinner->IntValue();
}

void SlotBonusExtendPopup::Render() {
  // A smaller choice may cost fewer kinds of stock, so all rows are hidden before the needed ones
  // are filled from the front.
  for (const auto& row : _stockElements) row->SetActive(false);
  const auto quote = SlotBonusTimeMaster::GetExtendDate(_master, _spinner->IntValue(), _saveData->BonusTimeExtendCount);
  _eventPointRate->SetText(GameText::SlotBonusEventPointRate.Format(quote.PercentageRate));
  _extendEndDate->SetText(
      GameText::SlotBonusEndDate.Format(quote.EndDate.ToString("MM/dd HH:mm"), MinutesUntil(quote.EndDate)));
  bool isAffordable = true;
  int index = 0;
  for (const auto& [stockId, amount] : quote.Costs) {
    const auto stock = StockMaster::Get(stockId);
    // Every cost has to be covered. This stands before the check for a free row, so a cost without
    // a row still counts.
    isAffordable = isAffordable && stock->GetStockNumOnConsume() >= amount;
    if (index >= _stockElements.Count()) continue;
    _stockElements[index]->SetActive(true);
    _stockElements[index]->Render(stock, amount);
    ++index;
  }
  _extendButton->SetInteractable(isAffordable);
}

Task<Ref<SlotBonusTime>> SlotBonusExtendPopup::RequestExtendAsync(Ref<EventMaster> master,
                                                                  Ref<SlotAutoSaveData> saveData, int extendCount) {
  // The two listed statuses come back as a refusal to be explained here: an ended event leads to
  // Home, a reached limit only shows an error.
  const auto answer = co_await ApiClient::Create<IEventSlotService>().ExtendBonusTimeAsync.Handling(
      ApiStatusCode::LimitExceed, ApiStatusCode::TermsNotValid)(master->Id, extendCount);
  if (answer.IsRefused()) {
    if (answer.Refusal() == ApiStatusCode::TermsNotValid) {
      co_await ShowMessageAsync(GameText::EventEnded);
      Routes::Home.OpenAsync().Forget();
    } else {
      co_await Popup(GameText::Error).ShowOkPopupAsync(GameText::SlotBonusLimitExceedError, GameText::Close);
    }
    co_return nullptr;
  }
  const auto& [inventory, bonus] = *answer;
  // Without a bonus time in the answer, neither the inventory nor the record is updated here.
  if (!bonus) co_return nullptr;
  Player::UpdateInventory(inventory);
  // Saves the new end and count; a changed end also allows one more offer when it runs out.
  saveData->SetBonusTime(bonus);
  co_return bonus;
}

// The start notice.

Task<> SlotBonusStartNoticePopup::ShowIfWantedAsync(Ref<EventMaster> master, Ref<SlotAutoSaveData> saveData) {
  if (saveData->IsSkipBonusTimeStartNoticeTips(master)) co_return;
  if (co_await ShowPopupAsync<SlotBonusStartNoticePopup>(master, saveData)) co_await Routes::LiveModeSelect.OpenAsync();
}

Task<bool> SlotBonusStartNoticePopup::ShowAsync(Ref<EventMaster> master, Ref<SlotAutoSaveData> saveData) {
  SetTitle(GameText::SlotBonusTime);
  _message->SetText(Format("Tesso BONUS TIMEが始まりました！\n{0}まで、ライブでもらえるイベントPtがアップします。",
                           saveData->BonusTimeEndDate().ToString("MM/dd HH:mm")));
  // Set without notifying, so that opening the notice does not save a choice.
  _toggle->SetIsOnWithoutNotify(false);
  AddSE(_toggle->OnChange()).Subscribe(this, [saveData, id = master->Id](bool isOn) {
    // Saved at every switch, so the choice holds whichever button closes the notice.
    saveData->SaveSkipBonusTimeStartNoticeTips(isOn, id);
  });
  const auto close = co_await AddCloseButtonAsync();
  const auto toLive = co_await AddCloseButtonAsync(std::string(GameText::ToLive), /*isPrimary=*/true);
  co_await ZVNPopupContentBase::ShowAsync();
  co_return co_await WhenAny(close->OnClick().FirstAsync(), toLive->OnClick().FirstAsync()) == 1;
}

// The offer after the end.

Task<Ref<SlotBonusTime>> ConfirmBonusTimeExtendAndExecuteAsync(Ref<SlotAutoSaveData> saveData,
                                                               Ref<EventMaster> master) {
  // Refuses while the bonus time still runs, after the window or the event has closed, and when
  // this end was already offered or an offer is on screen.
  if (!saveData->CanOfferExtension(master)) co_return nullptr;
  const DateTime windowEnd = saveData->BonusTimeEndDate().AddSeconds(WindowSeconds());
  saveData->IsShowingBonusTimeExtendPopup(true);
  const bool accepted =
      co_await ShowConfirmAsync(GameText::SlotBonusNoticeExtend.Format(windowEnd.ToString("MM/dd HH:mm")), "キャンセル",
                                std::string(GameText::Extend));
  saveData->IsShowingBonusTimeExtendPopup(false);
  // Either answer uses up the offer for this end, and it is saved before the extend popup opens,
  // so turning back there does not bring the question again. A game closed while the question is
  // still open has saved nothing, and may ask again.
  saveData->SaveExtensionOffered();
  if (!accepted) co_return nullptr;
  co_return co_await SlotBonusExtendPopup::ExtendAsync(master, saveData);
}

}  // namespace Game
