#include "game/events/slot/slot_kind.h"

#include "game/app/links/routes/events.h"
#include "game/events/slot/slot_auto_save_data.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/slot_masters.h"
#include "shared/logic/event_slot.h"

namespace Game {

namespace {

const bool registered = EventKind::Register(std::make_unique<SlotEventKind>());

}  // namespace

std::optional<int> SlotEventKind::BonusTimePointRate(int eventId) const {
  const auto step = EventSlot::GetSlotBonusTimeMaster(eventId, SlotAutoSaveData::Load()->BonusTimeExtendCount);
  return SlotBonusTimeMaster::GetEventPointRate(step, SlotSpecificBonusMaster::GetOrDefault(eventId), true);
}

bool SlotEventKind::IsBonusTimeAt(DateTime start) const { return SlotAutoSaveData::Load()->BonusTimeEndDate() > start; }

Task<> SlotEventKind::OfferOnHomeAsync(Ref<EventMaster> event) const {
  if (!SlotAutoSaveData::Load()->CanOfferExtension(event)) return Task<>::Completed();
  return Routes::OfferSlotBonusExtension.OpenAsync(event);
}

}  // namespace Game
