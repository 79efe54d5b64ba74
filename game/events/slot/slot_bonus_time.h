#pragma once

#include "engine/core/date_time.h"
#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/services/event_slot_service.h"

namespace Pumice {
class Spinner;
}

namespace Game {

class ConsumeStockElement;
class SlotAutoSaveData;

/// The bonus time's countdown, on the slot module and on the machine: to the end of a running bonus time ("発動中"),
/// then to the end of the window in which it may still be extended ("延長可能"), then it hides.
class EventSlotBonusTimeView : public Component {
  COMPONENT(EventSlotBonusTimeView, Component);

 public:
  /// Hides the view and wires the extend button.
  void Initialize(Ref<EventMaster> master, Ref<SlotAutoSaveData> saveData);
  void StartTimer(DateTime end);
  /// Once, when a running bonus time reaches its end.
  Observable<> OnEndBonusTime() const { return _onEndBonusTime; }

  /// The time left as whole hours, minutes and seconds; hours beyond a day go on counting.
  static std::string FormatTimeLeft(TimeSpan left);
  /// Which of the two looks: 1 while the bonus time runs or once its window has passed, 0 inside the window.
  static int LookOf(DateTime end, DateTime now, int windowSeconds);

 private:
  Task<> CountDownAsync(DateTime end, bool inBonus, DateTime until, CancellationToken token);
  Task<> ExtendAsync();

  OptionalRef<Button> _extendButton;
  Ref<Image> _frameImage;
  Ref<Text> _endTimer;
  Ref<Text> _label;
  /// [0] the extendable window, [1] the bonus time running.
  Array<Color> _frameColors;
  Array<Color> _timeColors;
  AutoCancellationTokenSource _timerCanceller;
  Subject<> _onEndBonusTime;

  Ref<EventMaster> _master;
  Ref<SlotAutoSaveData> _saveData;
};

/// How many extensions of the bonus time to buy, at what price, to what end and rate.
class SlotBonusExtendPopup : public ZVNPopupContentBase {
  COMPONENT(SlotBonusExtendPopup, ZVNPopupContentBase);

 public:
  /// Offers the extension and, when the player goes ahead and confirms the price, extends. The new bonus time, or none
  /// when the player turned back or the server refused.
  static Task<Ref<SlotBonusTime>> ExtendAsync(Ref<EventMaster> master, Ref<SlotAutoSaveData> saveData);
  /// The number of extensions chosen, or none for the cancel.
  Task<std::optional<int>> ShowAsync(Ref<EventMaster> master, Ref<SlotAutoSaveData> saveData);
  static Task<Ref<SlotBonusTime>> RequestExtendAsync(Ref<EventMaster> master, Ref<SlotAutoSaveData> saveData,
                                                     int extendCount);
  /// "1個のテッソメダル、…" in ascending stock id.
  static std::string PriceText(const Map<int, int>& costs);
  /// Minutes from now to `end`, a part of a minute counted whole.
  static int MinutesUntil(DateTime end);

 private:
  void Render();

  Ref<Pumice::Spinner> _spinner;
  Ref<Text> _currentExtendCount;
  Ref<Text> _eventPointRate;
  Ref<Text> _extendEndDate;
  Ref<ConsumeStockElement> _consumeElementBase;
  Array<Ref<ConsumeStockElement>> _stockElements;

  Ref<EventMaster> _master;
  Ref<SlotAutoSaveData> _saveData;
  Ref<Button> _extendButton;
};

/// After a spin that started or lengthened the bonus time: the news, with the way to the lives and a switch that
/// turns the notice off for this event.
class SlotBonusStartNoticePopup : public ZVNPopupContentBase {
  COMPONENT(SlotBonusStartNoticePopup, ZVNPopupContentBase);

 public:
  /// Ends when it has closed, or at once, without making the popup, when the player asked not to see it.
  static Task<> ShowIfWantedAsync(Ref<EventMaster> master, Ref<SlotAutoSaveData> saveData);
  /// True when the player chose the lives.
  Task<bool> ShowAsync(Ref<EventMaster> master, Ref<SlotAutoSaveData> saveData);

 private:
  Ref<Toggle> _toggle;
  Ref<Text> _message;
};

/// The offer to extend a bonus time that has just ended, made once for each end while its window is open; the new
/// bonus time when the player extended.
Task<Ref<SlotBonusTime>> ConfirmBonusTimeExtendAndExecuteAsync(Ref<SlotAutoSaveData> saveData,
                                                               Ref<EventMaster> master);

}  // namespace Game
