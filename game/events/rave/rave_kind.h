#pragma once

#include "game/app/event_kind.h"

namespace Game {

/// A rave event: its own top (the lounge or the club map), its lounge on the event top and in the results, the rave
/// and the recording on the live hub, the recording's bonus cards in a deck, and its ranking by audience.
class RaveEventKind final : public EventKind {
 public:
  RaveEventKind() : EventKind(EventType::Rave) {}

  Task<> OpenTopAsync(Ref<EventMaster> event) const override;
  Task<Ref<EventModuleBase>> LoadTopModuleAsync(const EventTopParts& parts) const override;
  const std::type_info* ResultRecord() const override;
  Task<> PlayResultAsync(const LiveResultEventParts& parts) const override;
  /// Only a recording's live has the rave's results.
  bool ShowsResultOfEveryLive() const override { return false; }
  Task<> OfferOnHubAsync(const Ref<EventMaster>& event, const EventHubParts& parts) const override;
  bool RecommendsByOwnBonus() const override { return true; }
  int RecommendBonusPercent(const Ref<EventMaster>& event, const Ref<CardMaster>& card) const override;
  std::optional<std::string> RecommendBonusName() const override;
  bool ShowsParameterBonusOnDeck() const override { return false; }
  bool RanksByAudience() const override { return true; }
};

}  // namespace Game
