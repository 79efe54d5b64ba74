#include <string>

#include "game/masters/missions/mission_master.h"
#include "tools/drive/driver.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

using namespace Game;

/// Puts COUNT missions of live clears on the first panel of the first time-limited group, in place of the table's
/// rows, for as long as the tables are not read again: a list long enough to time.
void LongMissionList(Driver&, const Step& step) {
  const int count = static_cast<int>(step.Number(0));
  const auto group = MissionGroupMaster::FirstOrDefault(
      [](const auto& each) { return each->Category == MissionCategory::TimeLimited && each->IsValidTerm(); });
  if (!group) throw StepFailure("no time-limited group is open");
  const auto panel = MissionPanelMaster::First([&](const auto& each) { return each->Group() == group; });
  const auto rewards = MissionDetailMaster::GetList().Select([](const auto& m) { return m->RewardsPrimaryKey; });
  std::string rows = "[";
  for (int index = 1; index <= count; ++index) {
    if (index > 1) rows += ",";
    rows += "{\"Id\": " + std::to_string(900'000 + index) + ", \"PanelPrimaryKey\": " + std::to_string(panel->Id) +
            ", \"Sequence\": " + std::to_string(index) + ", \"Title\": \"ライブを" + std::to_string(index) +
            "回クリアしよう\", \"ConditionId\": 2, \"ConditionValues\": [" + std::to_string(index) +
            "], \"RewardsPrimaryKey\": [" + std::to_string(rewards[index % rewards.Count()].First()) + "]}";
  }
  MissionDetailMaster::Table().LoadJson(rows + "]");
}

const StepDefinition longMissionList("mission-list COUNT",
                                     "replaces the missions by COUNT of them on one time-limited panel, to time a long "
                                     "list",
                                     &LongMissionList);

}  // namespace
}  // namespace Tools
