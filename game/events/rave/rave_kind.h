#pragma once

#include "game/app/event_kind.h"

namespace Game {

/// A rave event: its own top (the lounge or the club map), its lounge on the event top and in the results, the rave
/// and the recording on the live hub, the recording's bonus cards in a deck, and its standings by audience on screens
/// and tips of their own.
class RaveEventKind final : public EventKind {
 public:
  RaveEventKind() : EventKind(EventType::Rave) {}

  Task<> OpenTopAsync(Ref<EventMaster> event) const override;
  Task<Ref<EventModuleBase>> LoadTopModuleAsync(const EventTopParts& parts) const override;
  /// The shifts of the lounge beside the panel, and the story at the audience of all the clubs.
  std::string_view TopInfoPanel() const override { return "Event/RaveInfoPanel"; }
  Task<> SetTopInfoAsync(const Ref<EventMaster>& event, const Ref<EventInfoView>& view) const override;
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
  /// A rave reads its standings afresh from its own service, on screens of its own kind.
  Task<> OpenRewardsAsync(Ref<EventMaster> event, EventRanks ranks) const override;
  Task<> OpenRankingAsync(Ref<EventMaster> event) const override;
  void ExplainRanking(const Ref<EventMaster>& event, const Ref<TitleHeaderModule>& header) const override;

  /// The tips of the rave's ranking, and the name under which their first showing is remembered.
  static constexpr char RaveInfoName[] = "EventRave_RaveRanking_Tips";
};

}  // namespace Game
