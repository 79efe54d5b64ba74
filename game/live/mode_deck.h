#pragma once

#include "engine/core/map.h"
#include "game/masters/fwd.h"
#include "shared/logic/deck_parameter_detail.h"

namespace Game {

/// For the modes that bring a deck of their own, in which every card is a main member: writes the player's best club
/// items for it to `clubItems`, by spot id, and returns its power with them.
DeckParameterDetail FurnishModeDeck(const Array<Ref<Card>>& cards, Map<int, int>& clubItems,
                                    Ref<EventSpecificBonusMaster> eventBonus = nullptr,
                                    Ref<IParameterBonusMaster> otherBonus = nullptr);

}  // namespace Game
