/*
 * Works out the days that a login bonus shows. GetEventId looks for an open event tied to the
 * bonus's type, and its result fits GetItems, which swaps in that event's days before sorting.
 */
#include "game/masters/profile/login_bonus_master.h"

#include "game/masters/events/event_master.h"
#include "game/masters/events/event_type_rules.h"

namespace Game {

int LoginBonusMaster::GetEventId(std::optional<DateTime> now) const {
  const auto events = EventMaster::Where([&](const auto& event) {
    // An event of a type without a login bonus, None among them, gives no bonus its days.
    return event->IsValidTerm(now) && EventTypeRules::Of(event->Type).LoginBonus == Type;
  });
  return events.Any() ? events.Last()->Id : 0;
}

Array<Ref<LoginBonusItemMaster>> LoginBonusMaster::GetItems(int eventId) const {
  auto days = LoginBonusItemMaster::Where([&](const auto& day) { return day->LoginBonusPrimaryKey == Id; });
  if (eventId >= 1) {
    for (const auto& replacement : EventLoginBonusItemMaster::Where(
             [&](const auto& day) { return day->LoginBonusPrimaryKey == Id && day->EventId == eventId; })) {
      // Removing the same Sequence first keeps a replaced day from appearing twice. A replacement
      // with a new Sequence adds a day.
      days.RemoveAll([&](const auto& day) { return day->Sequence == replacement->Sequence; });
      days.Add(replacement->ToLoginBonusItemMaster());
    }
  }
  return days.OrderBy([](const auto& day) { return day->Sequence; });
}

Array<int> LoginBonusItemMaster::GetPositions() const {
  // Two numbers count as the day's own place. Other counts, such as the empty list of a converted
  // event day, read the template.
  if (Positions.Count() == 2) return Positions;
  return LoginBonusPositionTemplateMaster::Get({LoginBonus()->PositionId, Sequence})->Positions;
}

Ref<LoginBonusItemMaster> EventLoginBonusItemMaster::ToLoginBonusItemMaster() const {
  const auto day = New<LoginBonusItemMaster>();
  day->LoginBonusPrimaryKey = LoginBonusPrimaryKey;
  day->Sequence = Sequence;
  day->RewardsPrimaryKey = RewardsPrimaryKey;
  day->Positions = Array<int>::Empty();
  return day;
}

}  // namespace Game
