/*
 * Declares the tables for achievements and character missions, which lists and notices handle
 * alike through `IMissionDetail`. `MissionDetailOf` answers most of that interface by reading the
 * row's own members, and the rows add the reward and the group name. They differ in reward: an
 * achievement refers to reward rows, while a character mission holds points.
 */
#pragma once

#include "game/masters/common/command_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/master.h"
#include "game/masters/missions/mission_detail.h"
#include "shared/enums/event_enums.h"
#include "shared/enums/item_enums.h"
#include "shared/enums/mission_enums.h"

namespace Game {

/// One achievement.
struct AchievementMaster : MasterBase<int, AchievementMaster>, MissionDetailOf<AchievementMaster> {
  int Id = 0;
  int GroupId = 0;
  int Sequence = 0;
  // `MissionDetailOf` reads this and `Description`, `ConditionValues`, `CommandMaster`,
  // `CommandArgument` and `NotifyType` by name, so renaming one breaks the build.
  NullableString Title;
  NullableString Description;
  int ConditionId = 0;
  Array<int> ConditionValues;  ///< The first is the target.
  // The `Game::` is needed because the member `RewardMaster` below hides the type's name inside
  // the struct.
  MASTER_REFERENCES(Game::RewardMaster, Rewards);
  MASTER_REFERENCE(Game::CommandMaster, CommandMaster);
  Shared::EventType EventType{};  ///< The events whose screens list it.
  bool IsHidden = false;
  AchievementNotifyType NotifyType{};
  NullableString CommandArgument;
  MASTER(AchievementMaster, (Id), Id, GroupId, Sequence, Title, Description, ConditionId, ConditionValues,
         RewardsPrimaryKey, CommandMasterPrimaryKey, EventType, IsHidden, NotifyType, CommandArgument);

  // Shows the first reward alone, and none when the list is empty; callers that need them all use
  // `Rewards`.
  Ref<Game::RewardMaster> RewardMaster() const override { return Rewards().FirstOrDefault(); }
  std::string NotifyGroupName() const override;
};

/// One mission that raises a character's rank.
struct CharacterMissionMaster : MasterBase<int, CharacterMissionMaster>, MissionDetailOf<CharacterMissionMaster> {
  int Id = 0;
  int CharacterId = 0;
  NullableString Title;
  NullableString Description;
  int ConditionId = 0;
  Array<int> ConditionValues;  ///< The first is the target.
  int RewardPoint = 0;
  MASTER_REFERENCE(Game::CommandMaster, CommandMaster);
  NullableString CommandArgument;
  bool IsHidden = false;
  AchievementNotifyType NotifyType{};
  MASTER(CharacterMissionMaster, (Id), Id, CharacterId, Title, Description, ConditionId, ConditionValues, RewardPoint,
         CommandMasterPrimaryKey, CommandArgument, IsHidden, NotifyType);

  // Wraps the points as a reward: the mission's id is passed as the reward id and `RewardPoint` as
  // the amount.
  Ref<Reward> CreateDigRankReward() const { return Reward::Create(RewardCategory::DigRankLevel, Id, RewardPoint); }

  // There is no reward row to show, so callers of the interface must expect null and use
  // `CreateDigRankReward` for the points.
  Ref<Game::RewardMaster> RewardMaster() const override { return nullptr; }
  std::string NotifyGroupName() const override;
};

}  // namespace Game
