#pragma once

#include "game/app/event_kind.h"

namespace Game {

/// A medley event: its set lists on the top, its solo and room medleys on the live hub, and the set list's bonus in
/// a deck.
class MedleyEventKind final : public EventKind {
 public:
  MedleyEventKind() : EventKind(EventType::Medley) {}

  Task<Ref<EventModuleBase>> LoadTopModuleAsync(const EventTopParts& parts) const override;
  Task<> OfferOnHubAsync(const Ref<EventMaster>& event, const EventHubParts& parts) const override;
  bool OwnsDeckBonus(const IParameterBonusMaster& bonus) const override;
};

}  // namespace Game
