#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_master.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/user_response.h"

namespace DevServer {
namespace {

/// The all-star deck that the player keeps for each raid event.
struct RaidAllStarDecks : RefCounted {
  /// Event id to the card of each slot, 0 for an empty one.
  Map<int, Array<int>> Decks;
  RECORD(RaidAllStarDecks, Decks);
};
DEFINE_RECORD(RaidAllStarDecks);

void RequireRaidInTerm(const Call& call, int eventId) {
  const auto event = EventMaster::GetOrDefault(eventId);
  Require(event && event->Type == EventType::Raid);
  Require(event->IsValidTerm(call.Now()), ApiStatusCode::TermsNotValid);
}

}  // namespace

HANDLE(IEventRaidService, GetRaidAllStarDeckContentAsync, int eventId) {
  RequireRaidInTerm(call, eventId);
  return call.Me().Get<RaidAllStarDecks>()->Decks.GetValueOrDefault(eventId);
}

/// Any of the player's own cards, each once; an empty list forgets the deck, so that the recommendation stands for it.
HANDLE(IEventRaidService, ModifyRaidAllStarDeckContentAsync, int eventId, Array<int> cardIds) {
  RequireRaidInTerm(call, eventId);
  Require(cardIds.IsEmpty() || cardIds.Count() == RaidAllStarSoloLiveStartRequest::CardCount);
  const auto user = call.Me().User();
  Set<int> seen;
  Require(cardIds.All([&](int id) { return id == 0 || (user->Cards().ContainsKey(id) && seen.Add(id)); }));
  const auto decks = call.Me().Get<RaidAllStarDecks>();
  if (cardIds.IsEmpty()) {
    decks->Decks.Remove(eventId);
  } else {
    decks->Decks.Set(eventId, cardIds);
  }
}

}  // namespace DevServer
