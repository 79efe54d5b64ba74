/*
 * Looks up the tier that a player holds in a rave club, turns recording bonus cards into score
 * factors and texts, and builds trend icon paths. Static initialisation also registers the rave
 * event type with its rules.
 */
#include "game/masters/events/rave_masters.h"

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "game/masters/events/event_type_rules.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/extensions/event_type_extensions.h"

namespace Game {

namespace {

// The recording bonus cards, whose table names no event, are the running rave's.
const bool registered = EventTypeRules::Register(
    EventType::Rave, {.HasRecordingBonusCards = true, .LoginBonus = ToLoginBonusType(EventType::Rave)});

}  // namespace

Ref<EventRaveClubTierMaster> EventRaveClubTierMaster::GetCurrentClubTier(int clubId, int audienceCount, int tierRank) {
  // Taking the last match gives the highest tier only while the rows keep their ascending order. A
  // TopUserBorder of 100 admits rank 100 but not 101, so an unranked player's huge number fails
  // it.
  return LastOrDefault([&](const auto& tier) {
    return tier->ClubId == clubId && tier->AudienceCount <= audienceCount &&
           (tier->TopUserBorder == 0 || tier->TopUserBorder >= tierRank);
  });
}

float EventRaveRecordingBonusCardMaster::GetTotalEffectValue(const Array<int>& cardIds, bool isDisplayValue) {
  const auto rows = Where([&](const auto& row) { return cardIds.Contains(row->CardId()); });
  // Rows of 1000 and 500 sum to 1500, which shows as 15 percent or becomes the factor 1.15. A row
  // counts once even if cardIds repeats its card, and without a match the factor is 1.
  const auto total = static_cast<float>(
      rows.Sum([](const auto& row) { return EventRaveRecordingBonusMaster::Get(row->BonusId)->EffectValue; }));
  return isDisplayValue ? total / 100.0f : 1.0f + total / 10000.0f;
}

int EventRaveRecordingBonusCardMaster::GetRecordingBonusTotalEffectValue(int score, const Array<int>& cardIds) {
  // The fraction is dropped: a factor of 1.15 turns a score of 101 into 116.
  return FloorToInt(GetTotalEffectValue(cardIds, false) * static_cast<float>(score));
}

std::string EventRaveRecordingBonusCardMaster::GetScoreBonusText() const {
  const auto bonus = BonusMaster();
  return bonus ? GameText::RecordingBonusText.Format(static_cast<float>(bonus->EffectValue) / 100.0f) : "";
}

std::string EventRaveMemberTrendMaster::GetTrendIconPath() const {
  return Format("ondemand/event/rave_trend_icon/Rave_TrendIcon_{0}.png", Id);
}

}  // namespace Game
