/*
 * Asks the player to confirm spending voltage, and lets them silence the question for one event.
 * The route leads to the static confirm method, which loads the save data and answers true at once
 * when the caution is off. Otherwise it shows the popup, stores the event's id if the toggle is
 * on, and returns the answer.
 */
#include "game/events/voltage_caution_popup.h"

#include "engine/serialization/record_definition.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

DEFINE_RECORD_AS(EventCautionSkipSaveData, "EventCautionSkipSaveData");
REGISTER(VoltageCautionPopup, _skipCautionToggle);

namespace {

const Route route(Routes::ConfirmVoltageUse, &VoltageCautionPopup::ConfirmVoltageConsumeAsync);

}  // namespace

bool EventCautionSkipSaveData::IsSkipCaution() const {
  const auto event = EventMaster::GetCurrentOrDefault();
  // Only one id is kept: after silencing event 12 and then event 13, event 12 would ask again.
  return !event || event->Id == _skipEventId;
}

void EventCautionSkipSaveData::SaveSkipEventId() {
  const auto event = EventMaster::GetCurrentOrDefault();
  // Returning before the save leaves the id stored earlier untouched.
  if (!event) return;
  _skipEventId = event->Id;
  Save();
}

Task<bool> VoltageCautionPopup::ConfirmVoltageConsumeAsync() {
  const auto skip = EventCautionSkipSaveData::Load();
  if (skip->IsSkipCaution()) co_return true;

  const auto popup = co_await PopupCreator::CreateAsync<VoltageCautionPopup>();
  // The answer comes once the popup has closed; not asking again holds whichever button was tapped.
  const bool answer = co_await ShowPopupAsync(popup, EventMaster::GetCurrentOrDefault());
  if (popup->IsSkipChosen()) skip->SaveSkipEventId();
  co_return answer;
}

bool VoltageCautionPopup::IsSkipChosen() const { return _skipCautionToggle->IsOn(); }

Task<bool> VoltageCautionPopup::ShowAsync(Ref<EventMaster>) {
  SetTitle(GameText::VoltageConsumingConfirm);
  AddSE(_skipCautionToggle->OnValueChanged(), OutgameSE::OK, 1).Subscribe(this, [] {});
  const auto no = co_await AddCloseButtonAsync(GameText::No);
  const auto yes = co_await AddCloseButtonAsync(GameText::Yes, /*isPrimary=*/true);
  co_await ZVNPopupContentBase::ShowAsync();
  // The comparison is with the position of the button tapped first, 0 for no and 1 for yes, so the
  // argument order matters.
  co_return co_await WhenAny(no->OnClick().FirstAsync(), yes->OnClick().FirstAsync()) == 1;
}

}  // namespace Game
