/*
 * Works out what extending a slot event's bonus time costs and brings. CountOwned sums up the
 * player's bonus cards, and that count raises both the point rate and the seconds of a step.
 * GetExtendDate chains the steps from the present moment and stops at the event's reception close.
 */
#include "game/masters/events/slot_masters.h"

#include <algorithm>

#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_type_rules.h"
#include "shared/extensions/event_type_extensions.h"
#include "shared/logic/event_slot.h"
#include "shared/objects/card.h"

namespace Game {

namespace {

const bool registered = EventTypeRules::Register(EventType::Slot, {.LoginBonus = ToLoginBonusType(EventType::Slot)});

}  // namespace

// Ids that the player lacks add nothing. One owned card with a StackCount of 3 gives Cards 1 and
// Stacks 3.
SlotSpecificBonusMaster::Owned SlotSpecificBonusMaster::CountOwned(const Map<int, Ref<Card>>& cards) const {
  Owned owned;
  for (const int id : BonusCardIds) {
    if (const auto card = cards.GetValueOrDefault(id)) {
      ++owned.Cards;
      owned.Stacks += card->StackCount;
    }
  }
  return owned;
}

int SlotBonusTimeMaster::GetRawPointRate(SlotSpecificBonusMaster::Owned owned) const {
  return PointRate + owned.Cards * OwnedBonusCardPointRate + owned.Stacks * ExtraTrainingPointRate;
}

int SlotBonusTimeMaster::GetExtendSeconds(SlotSpecificBonusMaster::Owned owned) const {
  return ExtendTime + owned.Cards * OwnedBonusCardExtendTime + owned.Stacks * ExtraTrainingExtendTime;
}

SlotExtension SlotBonusTimeMaster::GetExtendDate(const Ref<EventMaster>& event, int extendCount, int baseExtendCount,
                                                 SlotSpecificBonusMaster::Owned owned) {
  SlotExtension extension{.PercentageRate = ConvertEventPointRawRateToPercentageRate(0)};
  DateTime end = DateTimeHelper::Now();
  while (extension.Count < extendCount) {
    ++extension.Count;
    // Steps are numbered across all extensions: with a baseExtendCount of 2 and an extendCount of
    // 3, steps 3, 4 and 5 are used.
    const auto step = EventSlot::GetSlotBonusTimeMaster(event->Id, baseExtendCount + extension.Count);
    end = end.AddSeconds(step->GetExtendSeconds(owned));
    extension.Costs.GetOrAdd(step->Stock()->Id) += step->StockAmount;
    // The rate is replaced at each step, so the last one's holds, whereas costs add up for each
    // stock.
    extension.PercentageRate = ConvertEventPointRawRateToPercentageRate(step->GetRawPointRate(owned));
    extension.EndDate = std::min(end, event->ReceptionCloseDate);
    // The step that passes the close date still counts and costs in full, but its end is cut to
    // that date. Count can therefore end up below extendCount.
    if (end > event->ReceptionCloseDate) break;
  }
  return extension;
}

}  // namespace Game
