/*
 * Works out the percent bonuses that an event or a medley set list gives a card. A specific bonus
 * row first classes the card by character and attribute, and its point and parameter bonuses
 * follow from that match; the event-point bonus looks at the card's highest parameter instead. The
 * medley type's rules are also registered here, during static initialisation.
 */
#include "game/masters/events/event_bonus_masters.h"

#include <algorithm>

#include "game/masters/cards/card_master.h"
#include "game/masters/events/event_type_rules.h"
#include "shared/extensions/event_type_extensions.h"
#include "shared/objects/card.h"

namespace Game {

namespace {

// A medley's high-score tallies are its set lists'.
const bool registered = EventTypeRules::Register(
    EventType::Medley, {.NamesHighScoreBySetList = true, .LoginBonus = ToLoginBonusType(EventType::Medley)});

}  // namespace

Ref<EventSpecificBonusMaster> EventSpecificBonusMaster::GetCurrentBonusMaster() {
  const auto event = EventMaster::GetWithinAggregationOrDefault();
  // With no event open for play the lookup uses id 0, so the result is empty unless a row has that
  // key.
  return GetOrDefault(event ? event->Id : 0);
}

EventSpecificBonusMaster::MatchType EventSpecificBonusMaster::GetMatchType(const Ref<CardMaster>& card) const {
  const bool hasAttribute = card->AttributePrimaryKey == AttributeId;
  if (card->Character()->IsAnyOf(CharacterIds)) return hasAttribute ? MatchType::All : MatchType::Character;
  return hasAttribute ? MatchType::Attribute : MatchType::None;
}

int EventSpecificBonusMaster::GetPointBonusPercent(const Ref<CardMaster>& card) const {
  const MatchType match = GetMatchType(card);
  // The values add up: with 20, 10 and 5, a card matching both ways earns 35, one matching only by
  // character 20.
  return (HasFlag(match, MatchType::Character) ? CharacterMatchPointBonusValue : 0) +
         (HasFlag(match, MatchType::Attribute) ? AttributeMatchPointBonusValue : 0) +
         (match == MatchType::All ? AllMatchPointBonusValue : 0);
}

int EventSpecificBonusMaster::GetEventPointParameterBonusPercent(const Ref<Card>& card,
                                                                 const Array<int>& parameterLevels) const {
  const Array<int> parameters = card->GetParameters(parameterLevels);
  const int highest = CardMaster::GetMaxParameterIndex(parameters);
  if (highest != EventPointParameterBonusId) return 0;
  // A rate below 1 gives the flat value alone and keeps the division below from dividing by zero.
  if (EventPointParameterBonusRate < 1) return EventPointParameterBonusValue;

  // Only whole steps count: with base 5000, rate 100 and value 10, a parameter of 5350 gives 350 /
  // 100 + 10 = 13. The clamp leaves a parameter under the base at the flat 10.
  const int surplus = std::max(0, parameters[highest] - EventPointParameterBaseValue);
  return surplus / EventPointParameterBonusRate + EventPointParameterBonusValue;
}

void EventSpecificBonusMaster::GetParameterBonusPercents(const Ref<CardMaster>& card, Array<int>& result) const {
  const MatchType match = GetMatchType(card);
  // AddBonus accumulates, so whatever the caller's array held has to be cleared first.
  result.Fill(0);
  if (HasFlag(match, MatchType::Character)) CharacterMatchParameterBonus()->AddBonus(result);
  if (HasFlag(match, MatchType::Attribute)) AttributeMatchParameterBonus()->AddBonus(result);
  if (match == MatchType::All) AllMatchParameterBonus()->AddBonus(result);
}

bool EventSpecificBonusMaster::HasAnyParameterBonus() const {
  return CharacterMatchParameterBonus()->Value > 0 || AttributeMatchParameterBonus()->Value > 0 ||
         AllMatchParameterBonus()->Value > 0;
}

void EventMedleySetlistMaster::GetParameterBonusPercents(const Ref<CardMaster>& card, Array<int>& result) const {
  result.Fill(0);
  if (card->Character()->IsAnyOf(SpecificBonusCharacterIds)) CharacterMatchParameterBonus()->AddBonus(result);
  AddCardMatchBonus(*this, card->Id, result);
}

}  // namespace Game
