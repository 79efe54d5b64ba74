#include "game/masters/events/growth_board_masters.h"

namespace Game {

int GrowthMapLayoutConfigMaster::GetCurrentBackgroundChangeBlockIndex(int currentBlockIndex) const {
  return BackgroundChangeBlockIndexes.LastOrDefault([&](int index) { return index <= currentBlockIndex; });
}

std::string GrowthMapLayoutConfigMaster::GetBackgroundAssetFileName(int blockIndex) const {
  const int stretch = BackgroundChangeBlockIndexes.IndexOf(GetCurrentBackgroundChangeBlockIndex(blockIndex));
  return BackgroundPrefabNames.ElementAtOrDefault(stretch);
}

}  // namespace Game
