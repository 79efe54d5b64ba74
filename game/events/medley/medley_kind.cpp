/*
 * Ties medley events into the shared event handling: it registers their kind, offers their buttons
 * on the live hub and claims the deck bonuses that come from their set lists.
 */
#include "game/events/medley/medley_kind.h"

#include "game/masters/events/event_bonus_masters.h"
#include "game/ui/widgets/event_live_buttons.h"

namespace Game {

namespace {

// Runs during static initialization, so the kind is registered without a call from elsewhere.
const bool registered = EventKind::Register(std::make_unique<MedleyEventKind>());

}  // namespace

Task<> MedleyEventKind::OfferOnHubAsync(const Ref<EventMaster>& event, const EventHubParts& parts) const {
  return parts.MedleyButtons->RenderAsync(event);
}

bool MedleyEventKind::OwnsDeckBonus(const IParameterBonusMaster& bonus) const {
  // The cast gives null for another event's bonus, which is then not claimed.
  const auto* setlist = dynamic_cast<const EventMedleySetlistMaster*>(&bonus);
  return setlist && FavoursAnyCard(*setlist);
}

}  // namespace Game
