#include "game/events/raid/raid_kind.h"

#include "game/app/links/routes/events.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/raid_boss_master.h"

namespace Game {

namespace {

const bool registered = EventKind::Register(std::make_unique<RaidEventKind>());

}  // namespace

Task<> RaidEventKind::OfferOnHubAsync(const Ref<EventMaster>& event, const EventHubParts& parts) const {
  return OverwriteRaidCaptionsAsync(event, {{parts.SoloCaption, RaidResourceType::SoloRaidButton},
                                            {parts.MultiCaption, RaidResourceType::MultiRaidButton}});
}

void RaidEventKind::PlayFromHub(const Ref<EventMaster>& event, int buttonIndex) const {
  Routes::RaidBosses.OpenAsync(event, buttonIndex == 1).Forget();
}

int RaidEventKind::RecommendBonusPercent(const Ref<EventMaster>& event, const Ref<CardMaster>& card) const {
  const auto boss = RaidBossMaster::FirstOrDefault(
      [&](const Ref<RaidBossMaster>& row) { return row->EventId == event->Id && row->IsValidTerm(); });
  auto percents = Array<int>::OfSize(CardParameterCount);
  if (boss) boss->GetParameterBonusPercents(card, percents);
  return percents.Sum();
}

std::optional<EventDeckBonusCards> RaidEventKind::OwnDeckBonus(const Ref<EventMaster>& event) const {
  const auto boss =
      RaidBossMaster::FirstOrDefault([&](const Ref<RaidBossMaster>& row) { return row->EventId == event->Id; });
  if (!boss) return std::nullopt;
  return EventDeckBonusCards{boss->SpecificBonusCharacterIds, boss->BonusCardIds};
}

bool RaidEventKind::OwnsDeckBonus(const IParameterBonusMaster& bonus) const {
  const auto* boss = dynamic_cast<const RaidBossMaster*>(&bonus);
  return boss && FavoursAnyCard(*boss);
}

}  // namespace Game
