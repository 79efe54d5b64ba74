/*
 * Registers the growth type's rules and picks the background of a board block from the ascending
 * stretch starts.
 */
#include "game/masters/events/growth_board_masters.h"

#include "game/masters/events/event_type_rules.h"
#include "shared/extensions/event_type_extensions.h"

namespace Game {

namespace {

// A growth event's battles spend none of its item.
const bool registered = EventTypeRules::Register(
    EventType::Growth, {.LivesSpendStock = false, .LoginBonus = ToLoginBonusType(EventType::Growth)});

}  // namespace

int GrowthMapLayoutConfigMaster::GetCurrentBackgroundChangeBlockIndex(int currentBlockIndex) const {
  // With starts 0, 10 and 25, block 12 gives 10.
  return BackgroundChangeBlockIndexes.LastOrDefault([&](int index) { return index <= currentBlockIndex; });
}

std::string GrowthMapLayoutConfigMaster::GetBackgroundAssetFileName(int blockIndex) const {
  // A start's position is also that of its prefab name, so both arrays must stay aligned: start 10
  // is at index 1, hence the second name.
  const int stretch = BackgroundChangeBlockIndexes.IndexOf(GetCurrentBackgroundChangeBlockIndex(blockIndex));
  return BackgroundPrefabNames.ElementAtOrDefault(stretch);
}

}  // namespace Game
