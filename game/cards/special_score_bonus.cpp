/*
 * Gathers the score bonus texts, by card, of the event now within its aggregation period.
 */
#include "game/cards/special_score_bonus.h"

#include "game/masters/events/event_master.h"

namespace Game {

SpecialScoreBonuses SpecialScoreBonuses::OfOpenEvent() {
  SpecialScoreBonuses bonuses;
  const auto event = EventMaster::GetWithinAggregationOrDefault();
  if (!event) return bonuses;
  bonuses._eventType = event->Type;
  for (const auto& row : event->GetSpecialScoreBonusMasters()) {
    // If two rows name the same card, the first one's text stays.
    bonuses._texts.TryAdd(row->CardId(), row->GetScoreBonusText());
  }
  return bonuses;
}

}  // namespace Game
