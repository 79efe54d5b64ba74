#pragma once

#include "game/masters/missions/mission_master.h"
#include "shared/services/mission_service.h"

namespace Game {

/// One row of the mission list: a mission, or the reward for completing a whole panel (no `DetailMaster`).
struct MissionCellModel {
  int CurrentValue = 0;
  int ConditionValue = 0;  ///< The goal.
  AchieveState State{};    ///< A panel's own state; a mission's state is read from the progress.
  MissionCategory Category{};
  Ref<MissionDetailMaster> DetailMaster;
  std::string Title;
  int GroupId = 0;
  int PanelId = 0;
  Array<Ref<RewardMaster>> Rewards;
  int Step = 0;
  Ref<CommandMaster> Command;
  int CommandId = 0;
  std::string CommandArgument;

  MissionCellModel() = default;
  MissionCellModel(const Ref<MissionDetailMaster>& mission, int value);

  /// The row that pays a panel's reward once its every mission is received; `missions` are the panel's shown missions.
  static MissionCellModel PanelCompletion(const Ref<MissionPanelMaster>& panel,
                                          const Array<Ref<MissionDetailMaster>>& missions,
                                          const Shared::MissionGroupState* progress);

  bool IsPanelCompletion() const { return !DetailMaster; }
  /// The progress that the rows of one list read.
  int GetMissionConditionValue(const Map<int, Ref<Shared::MissionGroupState>>& groups) const;
  bool IsMissionComplete(const Map<int, Ref<Shared::MissionGroupState>>& groups) const;
  bool IsMissionRewardReceived(const Map<int, Ref<Shared::MissionGroupState>>& groups) const;

 private:
  const Shared::MissionDetailState* MissionState(const Map<int, Ref<Shared::MissionGroupState>>& groups) const;
};

/// What a mission cell shows of its row, decided apart from the widgets so that every rule can be checked.
struct MissionCellLook {
  bool MainVisible = true;       ///< The cell's own button: hidden once the reward is received.
  bool MainInteractable = true;  ///< Goes to the mission's place, or opens its detail.
  bool ReceivedCover = false;
  bool NotArrived = false;  ///< The row's step is not open yet.
  std::string NotArrivedText;
  std::string ButtonText;
  bool ButtonTextVisible = true;
  bool ReceiveVisible = false;  ///< Reached, complete and not yet received.
  int Shown = 0;
  int Goal = 0;
  float Fill = 0;
  std::string ProgressText;

  static MissionCellLook Of(const MissionCellModel& row, const Map<int, Ref<Shared::MissionGroupState>>& groups);
};

}  // namespace Game
