#pragma once

#include "game/masters/common/command_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/master.h"
#include "game/masters/missions/mission_detail.h"
#include "shared/enums/common_enums.h"
#include "shared/enums/mission_enums.h"

namespace Game {

/// One tab of the mission screen.
struct MissionGroupMaster : MasterBase<int, MissionGroupMaster>, ITermMaster<MissionGroupMaster> {
  int Id = 0;
  MissionCategory Category{};
  NullableString Name;
  DateTime StartDate;
  DateTime EndDate;
  DateSelectCategory ResetType{};
  int ResetValue = 0;
  int Reserved = 0;  ///< Has no meaning here; kept so that a row is written back as it came.
  MASTER(MissionGroupMaster, (Id), Id, Category, Name, StartDate, EndDate, ResetType, ResetValue, Reserved);

  /// The current game day or week of a recurring group, within its term; else the term itself.
  Period GetMissionOpenPeriod() const;
  std::string GetBannerImagePath(int bannerGroup) const;
  TextureTask GetBannerImageAsync(int bannerGroup) const { return LoadMasterTexture(GetBannerImagePath(bannerGroup)); }
};

/// One page of missions within a group.
struct MissionPanelMaster : MasterBase<int, MissionPanelMaster> {
  int Id = 0;
  MASTER_REFERENCE(MissionGroupMaster, Group);
  int BannerGroup = 0;
  int Step = 0;
  NullableString Name;
  MASTER_REFERENCES(RewardMaster, AllCompleteRewards);
  MASTER(MissionPanelMaster, (Id), Id, GroupPrimaryKey, BannerGroup, Step, Name, AllCompleteRewardsPrimaryKey);
};

/// One mission.
struct MissionDetailMaster : MasterBase<int, MissionDetailMaster>, MissionDetailOf<MissionDetailMaster> {
  int Id = 0;
  MASTER_REFERENCE(MissionPanelMaster, Panel);
  int Sequence = 0;
  NullableString Title;
  NullableString Description;
  int ConditionId = 0;
  Array<int> ConditionValues;  ///< The first is the target.
  MASTER_REFERENCES(Game::RewardMaster, Rewards);
  MASTER_REFERENCE(Game::CommandMaster, CommandMaster);
  int HomePriority = 0;
  AchievementNotifyType NotifyType{};
  NullableString CommandArgument;
  MASTER(MissionDetailMaster, (Id), Id, PanelPrimaryKey, Sequence, Title, Description, ConditionId, ConditionValues,
         RewardsPrimaryKey, CommandMasterPrimaryKey, HomePriority, NotifyType, CommandArgument);

  /// The condition whose description names the player's current challenge song.
  static constexpr int ChallengeMusicConditionId = 1050001;

  Ref<Game::RewardMaster> RewardMaster() const override { return Rewards().FirstOrDefault(); }
  bool IsChallengeMusicMission() const override { return ConditionId == ChallengeMusicConditionId; }
  std::string NotifyGroupName() const override { return Panel()->Group()->Name; }
};

/// How the beginners' list presents a mission.
struct BeginnersMissionMaster : MasterBase<int, BeginnersMissionMaster> {
  MASTER_REFERENCE(MissionDetailMaster, Detail);
  NullableString Hint;
  bool IsRecommend = false;
  bool IsTutorialEnd = false;
  MASTER(BeginnersMissionMaster, (DetailPrimaryKey), DetailPrimaryKey, Hint, IsRecommend, IsTutorialEnd);
};

}  // namespace Game
