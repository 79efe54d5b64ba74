#pragma once

#include <optional>

#include "game/masters/missions/achievement_master.h"
#include "game/missions/mission_top/mission_cell_model.h"

namespace Game {

/// The banners of the mission screen: each category of a group in its term, in the groups' order, then Achievement.
/// The beginners' missions have a screen of their own.
Array<MissionCategory> GetMissionTopCategories();

/// The category that the screen opens on: what the player last tapped, else what the caller asked for, else Daily;
/// the first banner when the list lacks it.
MissionCategory ChooseOpeningCategory(std::optional<MissionCategory> remembered, std::optional<MissionCategory> asked,
                                      const Array<MissionCategory>& categories);

/// One achievement row: the achievement and how far the player has come.
struct AchievementRow {
  Ref<AchievementMaster> Master;
  int CurrentValue = 0;

  int Goal() const { return Master->ConditionValue(); }
  bool IsReached() const { return CurrentValue >= Goal(); }
};

/// The achievement list as its answer makes it.
struct AchievementRows {
  /// Those waiting for their reward, then those being worked on, each chain's; event achievements first, by
  /// descending event type.
  Array<AchievementRow> Rows;
  /// What the receive-all pays: those waiting, then current ones whose goal is reached.
  Array<int> RewardedIds;

  static AchievementRows From(const Map<int, Ref<Shared::AchievementStatus>>& statuses);
};

/// The missions of one group of the selected category, as the list and its receive-all show them.
struct MissionGroupContent {
  Ref<MissionGroupMaster> Group;
  /// Panel completions, then missions, those not yet received first and then by step; in the Chart category only the
  /// missions of the grade lists that are open.
  Array<MissionCellModel> Cells;
  int Reached = 0;
  int Total = 0;
  /// The missions that wait on the panels up to `ReceivableStep`: what the receive-all pays of them.
  Array<Ref<MissionDetailMaster>> CompletePanels;
  /// The panels whose every mission has been reached and whose own reward waits.
  Array<MissionCellModel> AllCompletePanels;
  /// One past the last step whose panel has every mission reached: the last that the receive-all reaches.
  int ReceivableStep = 1;

  static MissionGroupContent Of(const Ref<MissionGroupMaster>& group,
                                const Map<int, Ref<Shared::MissionGroupState>>& groups);

  bool CanReceiveAll() const { return CompletePanels.Any() || AllCompletePanels.Any(); }
  /// What the receive-all's popup lists.
  Array<Ref<Reward>> ReceiveAllRewards() const;
};

/// The panels of a category's groups that are in their term, grouped by group in the order of their first panel.
Array<Ref<MissionGroupMaster>> GetOpenGroups(MissionCategory category);
/// The missions on the tab of a group that wait for their reward, counted over the steps that it has reached.
int GetGroupBadge(const Ref<MissionGroupMaster>& group, const Map<int, Ref<Shared::MissionGroupState>>& groups);

}  // namespace Game
