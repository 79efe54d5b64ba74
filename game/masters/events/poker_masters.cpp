/*
 * Registers the poker event type with its login bonus while the program initialises its static
 * objects.
 */
#include "game/masters/events/poker_masters.h"

#include "game/masters/events/event_type_rules.h"
#include "shared/extensions/event_type_extensions.h"

namespace Game {

namespace {

const bool registered = EventTypeRules::Register(EventType::Poker, {.LoginBonus = ToLoginBonusType(EventType::Poker)});

}  // namespace

}  // namespace Game
