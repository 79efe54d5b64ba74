#pragma once

#include <optional>

#include "game/prelude.h"
#include "shared/enums/event_enums.h"
#include "shared/enums/user_enums.h"

namespace Game {

/// How the master rows of an event are read where that differs by the event's type. A type registers its rules once,
/// beside the tables of its own (game/masters/events/), so that the dev server, which links the masters and not the
/// game, reads them as the game does; a type that registers none is read by the plain rules, the defaults below.
struct EventTypeRules {
  /// Whether a live of the event's tallies spends the event's item (`GetStockInfo`).
  bool LivesSpendStock = true;
  /// Whether, of those, only the tallies of special bosses spend it.
  bool OnlySpecialBossesSpendStock = false;
  /// Whether a high-score tally is named by its set list before the name of its points (`GetName`).
  bool NamesHighScoreBySetList = false;
  /// Whether the recording bonus cards are the event's special score bonuses (`GetSpecialScoreBonusMasters`).
  bool HasRecordingBonusCards = false;
  /// The login bonus that takes the event's days while it runs (`LoginBonusMaster::GetEventId`); none for a type
  /// without one.
  std::optional<LoginBonusType> LoginBonus;

  /// Registers the rules of `type`, once, at start-up.
  static bool Register(EventType type, EventTypeRules rules);
  static const EventTypeRules& Of(EventType type);
};

}  // namespace Game
