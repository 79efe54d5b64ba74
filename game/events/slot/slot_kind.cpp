/*
 * Registers the slot kind during static initialization and answers its bonus time questions from
 * the device's save data: the extension count picks the point rate, the end date decides which
 * starts qualify, and the save data says whether home offers an extension.
 */
#include "game/events/slot/slot_kind.h"

#include "game/app/links/routes/events.h"
#include "game/events/slot/slot_auto_save_data.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/slot_masters.h"
#include "game/masters/text/events_slot_texts.h"
#include "shared/logic/event_slot.h"

namespace Game {

namespace {

const bool registered = EventKind::Register(std::make_unique<SlotEventKind>());

}  // namespace

/// The rate of the bonus time's step that the extensions made so far have reached, with the event's own bonus.
std::optional<EventPointBonus> SlotEventKind::BonusTimePointBonus(int eventId) const {
  // The count of extensions picks the step, so the rate follows the saved progress and not the
  // clock.
  const auto step = EventSlot::GetSlotBonusTimeMaster(eventId, SlotAutoSaveData::Load()->BonusTimeExtendCount);
  const int rate = SlotBonusTimeMaster::GetEventPointRate(step, SlotSpecificBonusMaster::GetOrDefault(eventId), true);
  return EventPointBonus{.Label = GameText::SlotBonusTime,
                         .Percent = SlotBonusTimeMaster::ConvertEventPointRawRateToPercentageRate(rate),
                         .Rate = rate};
}

// Strict comparison: a start exactly at the end date gets no bonus.
bool SlotEventKind::IsBonusTimeAt(DateTime start) const { return SlotAutoSaveData::Load()->BonusTimeEndDate() > start; }

Task<> SlotEventKind::OfferOnHomeAsync(Ref<EventMaster> event) const {
  if (!SlotAutoSaveData::Load()->CanOfferExtension(event)) return Task<>::Completed();
  return Routes::OfferSlotBonusExtension.OpenAsync(event);
}

}  // namespace Game
