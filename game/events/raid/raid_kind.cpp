/*
 * Ties raid events into the event top, the live hub and the deck bonuses. The kind registers
 * itself when the program's static objects are set up, and its methods then answer from the event
 * passed in, the boss table and the visit's event data, holding no state of their own. After the
 * top opens, the rewards of defeated bosses come before the special live's caution.
 */
#include "game/events/raid/raid_kind.h"

#include "game/app/links/routes/events.h"
#include "game/events/event_top_presenter.h"
#include "game/events/raid/raid_special_caution_popup.h"
#include "game/events/rewards/event_reward_info.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/reward/reward_list_popup.h"
#include "shared/services/event_raid_service.h"

namespace Game {

namespace {

// Registration is a side effect of initialising this constant; its value is not read here.
const bool registered = EventKind::Register(std::make_unique<RaidEventKind>());

// Each boss by its own popup; a boss ranked below every band of its rewards, or without any, has none.
Task<> ShowDefeatedBossRewardsAsync(Ref<EventInfo> info) {
  // Null when the event data is not a raid's; the loop then runs over an empty list and no popup
  // is shown.
  const auto raid = info->EventData.As<EventRaidData>();
  for (const auto& boss : raid ? raid->DefeatBosses : Array<Ref<RaidBossInfo>>()) {
    const auto rewards = EventRewardInfoExtractor::GetDamageRankingRewards(*boss);
    if (rewards.IsEmpty()) continue;
    co_await RewardListPopup::ShowAsync(boss->Name(), GameText::GotDamageRankingRewards.Format(boss->Rank), rewards);
  }
}

// Takes its Refs by value because it is a coroutine: they stay alive in its frame even if the
// parts they came from are gone before the popups are done.
Task<> ShowAfterTopOpensAsync(Ref<EventInfo> info, Ref<EventMaster> event) {
  co_await ShowDefeatedBossRewardsAsync(std::move(info));
  co_await RaidSpecialCautionPopup::ShowConfirmAsync(std::move(event));
}

}  // namespace

Task<> RaidEventKind::FinishTopOpenAsync(const EventTopParts& parts) const {
  return ShowAfterTopOpensAsync(parts.Info, parts.Master);
}

Task<> RaidEventKind::OfferOnHubAsync(const Ref<EventMaster>& event, const EventHubParts& parts) const {
  return OverwriteRaidCaptionsAsync(event, {{parts.SoloCaption, RaidResourceType::SoloRaidButton},
                                            {parts.MultiCaption, RaidResourceType::MultiRaidButton}});
}

// Index 1 is the room button and passes true; any other index, such as 0, passes false.
void RaidEventKind::PlayFromHub(const Ref<EventMaster>& event, int buttonIndex) const {
  Routes::RaidBosses.OpenAsync(event, buttonIndex == 1).Forget();
}

// Takes the first boss of the event that is in its term and adds up its bonus over the card's
// parameters: 10, 0 and 20 percent make 30. With no such boss the sum is taken over the untouched
// array.
int RaidEventKind::RecommendBonusPercent(const Ref<EventMaster>& event, const Ref<CardMaster>& card) const {
  const auto boss = RaidBossMaster::FirstOrDefault(
      [&](const Ref<RaidBossMaster>& row) { return row->EventId == event->Id && row->IsValidTerm(); });
  auto percents = Array<int>::OfSize(CardParameterCount);
  if (boss) boss->GetParameterBonusPercents(card, percents);
  return percents.Sum();
}

// The term is not looked at here, unlike in RecommendBonusPercent, so an event has its bonus cards
// even while no boss is in term. Null means that the event has no boss at all.
std::optional<EventDeckBonusCards> RaidEventKind::OwnDeckBonus(const Ref<EventMaster>& event) const {
  const auto boss =
      RaidBossMaster::FirstOrDefault([&](const Ref<RaidBossMaster>& row) { return row->EventId == event->Id; });
  if (!boss) return std::nullopt;
  return EventDeckBonusCards{boss->SpecificBonusCharacterIds, boss->BonusCardIds};
}

// The cast is made on a pointer, so a bonus of another type gives null and the answer false, where
// a cast on a reference would throw.
bool RaidEventKind::OwnsDeckBonus(const IParameterBonusMaster& bonus) const {
  const auto* boss = dynamic_cast<const RaidBossMaster*>(&bonus);
  return boss && FavoursAnyCard(*boss);
}

}  // namespace Game
