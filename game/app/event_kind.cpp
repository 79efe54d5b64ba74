/*
 * Keeps one registered object per event type and answers lookups from that table: by type, by
 * event, by the class of a result record or by a deck bonus row. The first three fall back to a
 * shared plain object, so their callers always get a kind, while the deck bonus lookup returns
 * null. The remaining functions are defaults for a type's own class to override, and they open the
 * common routes or finish at once.
 */
#include "game/app/event_kind.h"

#include <map>
#include <stdexcept>

#include "engine/core/enum.h"
#include "game/app/links/routes/events.h"
#include "game/masters/events/event_master.h"
#include "shared/objects/event_data.h"

namespace Game {

namespace {

// The map is built at the first call, so a registration that runs while another source file's
// statics are being initialised still finds it ready.
std::map<EventType, std::unique_ptr<EventKind>>& Kinds() {
  static std::map<EventType, std::unique_ptr<EventKind>> kinds;
  return kinds;
}

const EventKind& Plain() {
  static const EventKind plain(EventType::None);
  return plain;
}

}  // namespace

bool EventKind::Register(std::unique_ptr<EventKind> kind) {
  // A null kind and a second kind for the same type both throw before the map is touched.
  if (!kind || Kinds().contains(kind->Type())) {
    throw std::logic_error("an event type has one kind: " + DisplayName(kind ? kind->Type() : EventType::None));
  }
  const EventType type = kind->Type();
  Kinds().emplace(type, std::move(kind));
  return true;
}

const EventKind& EventKind::Of(EventType type) {
  const auto found = Kinds().find(type);
  return found == Kinds().end() ? Plain() : *found->second;
}

const EventKind& EventKind::Of(const Ref<EventMaster>& event) { return event ? Of(event->Type) : Plain(); }

const EventKind& EventKind::OfRecord(const Shared::EventDataBase& record) {
  for (const auto& [type, kind] : Kinds()) {
    // The comparison is exact: a record whose class derives from the one taken does not match.
    if (const auto* taken = kind->ResultRecord(); taken && *taken == typeid(record)) return *kind;
  }
  return Plain();
}

const EventKind* EventKind::OwnerOfDeckBonus(const IParameterBonusMaster& bonus) {
  for (const auto& [type, kind] : Kinds()) {
    // The map is ordered by type, so if two kinds claimed a row, the one with the lower type value
    // would answer.
    if (kind->OwnsDeckBonus(bonus)) return kind.get();
  }
  return nullptr;
}

std::string EventKind::Name() const { return DisplayName(_type); }

Task<> EventKind::OpenTopAsync(Ref<EventMaster> event) const { return Routes::EventTopOf.OpenAsync(std::move(event)); }

Task<Ref<EventModuleBase>> EventKind::LoadTopModuleAsync(const EventTopParts&) const {
  return Task<Ref<EventModuleBase>>::FromResult(nullptr);
}

std::string_view EventKind::TopInfoPanel() const { return "Event/InfoPanel"; }

Task<> EventKind::SetTopInfoAsync(const Ref<EventMaster>&, const Ref<EventInfoView>&) const {
  return Task<>::Completed();
}

Task<> EventKind::FinishTopOpenAsync(const EventTopParts&) const { return Task<>::Completed(); }

Task<> EventKind::OpenRewardsAsync(Ref<EventMaster> event, EventRanks ranks) const {
  return Routes::EventRewards.OpenAsync(std::move(event), std::move(ranks));
}

Task<> EventKind::OpenRankingAsync(Ref<EventMaster> event) const {
  return Routes::EventRanking.OpenAsync(std::move(event), 0);
}

Task<> EventKind::PlayResultAsync(const LiveResultEventParts&) const { return Task<>::Completed(); }

Task<> EventKind::OfferOnHubAsync(const Ref<EventMaster>&, const EventHubParts&) const { return Task<>::Completed(); }

Task<> EventKind::OfferOnHomeAsync(Ref<EventMaster>) const { return Task<>::Completed(); }

}  // namespace Game
