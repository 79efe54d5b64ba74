#include "game/masters/items/campaign_master.h"

#include "engine/core/numbers.h"
#include "game/masters/common/common_value_master.h"

namespace Game {

int GetValue(CampaignCategory category, DateTime time, int value) {
  const auto campaign = CampaignMaster::GetOrDefault(category);
  // A rate of 1 is skipped because single precision cannot hold every integer.
  if (!campaign || !campaign->IsValidTerm(time) || campaign->Rate == 1.0f) return value;
  return TruncateToInt(campaign->Rate * static_cast<float>(value));
}

}  // namespace Game
