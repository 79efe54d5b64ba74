#include "game/events/rave/rave_kind.h"

#include "game/app/links/routes/events.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/rave_masters.h"
#include "game/masters/text/cards_texts.h"
#include "game/ui/widgets/event_live_buttons.h"

namespace Game {

namespace {

const bool registered = EventKind::Register(std::make_unique<RaveEventKind>());

}  // namespace

// A rave opens on the lounge of the club open now, or on its map between clubs.
Task<> RaveEventKind::OpenTopAsync(Ref<EventMaster> event) const { return Routes::RaveTop.OpenAsync(std::move(event)); }

Task<> RaveEventKind::OfferOnHubAsync(const Ref<EventMaster>& event, const EventHubParts& parts) const {
  return parts.RaveButtons->RenderAsync(event);
}

int RaveEventKind::RecommendBonusPercent(const Ref<EventMaster>& event, const Ref<CardMaster>& card) const {
  for (const auto& row : event->GetSpecialScoreBonusMasters()) {
    const auto* recording = dynamic_cast<const EventRaveRecordingBonusCardMaster*>(row.Get());
    if (!recording || recording->CardId() != card->Id) continue;
    return recording->BonusMaster() ? recording->BonusMaster()->EffectValue : 0;
  }
  return 0;
}

std::optional<std::string> RaveEventKind::RecommendBonusName() const {
  return std::string(GameText::DeckRecommendRecordingBonus);
}

}  // namespace Game
