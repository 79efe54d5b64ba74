#pragma once

#include "game/masters/fwd.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// The event for which the player turned the cautions about spending voltage off: the voltage caution's and the
/// special raid boss's.
class EventCautionSkipSaveData : public SaveData<EventCautionSkipSaveData> {
 public:
  /// True without a current event, or for the one that was turned off.
  bool IsSkipCaution() const;
  /// Turns the cautions off for the current event, if there is one, and saves.
  void SaveSkipEventId();

  RECORD(EventCautionSkipSaveData, _skipEventId);

 private:
  int _skipEventId = 0;
};

/// Asks before a room spends voltage, once for each event unless the player says not to ask again.
class VoltageCautionPopup : public ZVNPopupContentBase {
  COMPONENT(VoltageCautionPopup, ZVNPopupContentBase);

 public:
  /// True when voltage may be spent: without a caution for this event, or on "はい".
  static Task<bool> ConfirmVoltageConsumeAsync();

  /// Whether the player said "はい" to spending voltage in the event.
  Task<bool> ShowAsync(Ref<EventMaster> event);
  bool IsSkipChosen() const;

 private:
  Ref<Toggle> _skipCautionToggle;
};

}  // namespace Game
