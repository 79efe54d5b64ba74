#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/enums/mission_enums.h"
#include "shared/objects/inventory.h"
#include "shared/services/mission_data.h"

namespace Shared {

/// Actions that only the client sees, and that missions count.
ENUM(MissionTarget, int, ChangeNoteDesign, ChangeLiveSettings, Assist, ShareSetList, ShareClub);

/// The progress of one mission.
struct MissionDetailState : RefCounted {
  AchieveState State{};
  int Value = 0;
  RECORD(MissionDetailState, State, Value);
};

/// The progress of a panel of missions.
struct MissionPanelState : RefCounted {
  AchieveState State{};
  Map<int, Ref<MissionDetailState>> Values;  // By mission detail id.
  RECORD(MissionPanelState, State, Values);
};

/// The progress of a group of panels.
struct MissionGroupState : RefCounted {
  Map<int, Ref<MissionPanelState>> Panels;  // By panel id.
  int Step = 0;
  RECORD(MissionGroupState, Panels, Step);
};

/// The progress of every mission of a category.
struct MissionDetailStatusResponse : RefCounted, IMissionData {
  Map<int, Ref<MissionGroupState>> Groups;  // By group id.
  int ChallengeMusicId = 0;
  RECORD(MissionDetailStatusResponse, Groups, Gap, ChallengeMusicId);

  int GetChallengeMusicId() const override { return ChallengeMusicId; }
};

/// The outcome of claiming a whole group.
struct MissionGroupReceiveResponse : RefCounted {
  Ref<MissionGroupState> Group;
  Ref<Shared::Inventory> Inventory;
  RECORD(MissionGroupReceiveResponse, Group, Inventory);
};

/// The progress along one chain of achievements.
struct AchievementStatus : RefCounted {
  Array<int> ClearNotRewardIds;  // Achieved but not claimed.
  int CurrentId = 0;
  int Value = 0;
  RECORD(AchievementStatus, ClearNotRewardIds, CurrentId, Value);
};

/// The outcome of claiming every achievement.
struct AchievementRewardResponse : RefCounted {
  Ref<Shared::Inventory> Inventory;
  Array<int> ReceivedIds;
  Map<int, int> CurrentValues;  // Id to progress.
  RECORD(AchievementRewardResponse, Inventory, ReceivedIds, CurrentValues);
};

/// The progress of one character mission.
struct CharacterMissionStatus : RefCounted {
  AchieveState State{};
  int Value = 0;
  RECORD(CharacterMissionStatus, State, Value);
};

/// The outcome of claiming every mission of a character.
struct CharacterMissionRewardResponse : RefCounted {
  Ref<Shared::Inventory> Inventory;
  Array<int> ReceivedIds;
  Map<int, int> CurrentValues;  // Id to progress.
  RECORD(CharacterMissionRewardResponse, Inventory, ReceivedIds, CurrentValues);
};

/// Missions, achievements and character missions, and their rewards. A claim whose answer was lost is asked again with
/// its token, and answered as it was the first time.
struct IMissionService : Service<IMissionService> {
  OPERATION(GetMissionNotRewardBadgesAsync, Map<MissionCategory, int>());
  OPERATION(GetMissionDetailsAsync, Ref<MissionDetailStatusResponse>(MissionCategory category));
  MARKED_OPERATION(UseRequestToken, ReceiveGroupAllRewardsAsync, Ref<MissionGroupReceiveResponse>(int groupId));
  MARKED_OPERATION(UseRequestToken, ReceiveDetailRewardAsync, Ref<Inventory>(int detailId));
  MARKED_OPERATION(UseRequestToken, ReceivePanelRewardAsync, Ref<Inventory>(int panelId));
  MARKED_OPERATION(UseRequestToken, ReceiveAchievementRewardAsync, Ref<Inventory>(int achievementId));
  OPERATION(ProcessMissionAsync, void(Array<MissionTarget> targets));
  OPERATION(GetAchievementStatusAsync, Map<int, Ref<AchievementStatus>>());
  MARKED_OPERATION(UseRequestToken, ReceiveAllAchievementReward2Async, Ref<AchievementRewardResponse>());
  /// By character id.
  OPERATION(GetCharacterMissionNotRewardBadgesAsync, Map<int, int>());
  /// By mission id.
  OPERATION(GetCharacterMissionStatusAsync, Map<int, Ref<CharacterMissionStatus>>(int characterId));
  MARKED_OPERATION(UseRequestToken, ReceiveCharacterMissionRewardAsync, Ref<Inventory>(int missionId));
  MARKED_OPERATION(UseRequestToken, ReceiveAllCharacterMissionRewardAsync,
                   Ref<CharacterMissionRewardResponse>(int characterId));
};

}  // namespace Shared
