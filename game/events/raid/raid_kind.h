#pragma once

#include "game/app/event_kind.h"

namespace Game {

/// A raid event: its bosses on the top (and the rewards of those defeated since the last visit) and in the results, the
/// solo and room fights on the live hub, and the boss's favoured members and cards in a deck, in place of the event's
/// specific bonus.
class RaidEventKind final : public EventKind {
 public:
  RaidEventKind() : EventKind(EventType::Raid) {}

  Task<Ref<EventModuleBase>> LoadTopModuleAsync(const EventTopParts& parts) const override;
  /// The damage rankings' rewards of the bosses defeated since the last visit, then the special live's caution.
  Task<> FinishTopOpenAsync(const EventTopParts& parts) const override;
  const std::type_info* ResultRecord() const override;
  Task<> PlayResultAsync(const LiveResultEventParts& parts) const override;
  Task<> OfferOnHubAsync(const Ref<EventMaster>& event, const EventHubParts& parts) const override;
  void PlayFromHub(const Ref<EventMaster>& event, int buttonIndex) const override;
  bool RecommendsByOwnBonus() const override { return true; }
  int RecommendBonusPercent(const Ref<EventMaster>& event, const Ref<CardMaster>& card) const override;
  bool ShowsOwnDeckBonus() const override { return true; }
  std::optional<EventDeckBonusCards> OwnDeckBonus(const Ref<EventMaster>& event) const override;
  bool OwnsDeckBonus(const IParameterBonusMaster& bonus) const override;
};

}  // namespace Game
