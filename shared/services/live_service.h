#pragma once

#include "engine/rpc/service.h"
#include "engine/serialization/record.h"
#include "shared/objects/clear_info.h"
#include "shared/objects/user_profile.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"
#include "shared/services/live_start.h"

namespace Shared {

/// A friend's results on a chart.
struct UserClearInfo : RefCounted {
  Ref<UserProfile> Profile;
  Ref<Shared::ClearInfo> ClearInfo;
  FriendStatus Status{};
  RECORD(UserClearInfo, Profile, ClearInfo, Status);
};

/// The report of a DJ simulator run that earned rewards.
struct DJSimulatorFinishRequest : RefCounted {
  std::int64_t PlayIdx = 0;
  Array<int> MusicIds;
  Map<int, int> ClubItemIds;  // Spot id to club item id.
  bool IsEnded = false;       // False when the player stopped the mix.
  RECORD(DJSimulatorFinishRequest, PlayIdx, MusicIds, ClubItemIds, IsEnded);
};

/// Solo lives and DJ simulator runs. A start returns the play index that its finish sends back.
struct ILiveService : Service<ILiveService> {
  MARKED_OPERATION(UseRequestToken, StartSoloLiveAsync, Ref<LiveStartResponse>(Ref<LiveStartRequest> request));
  MARKED_OPERATION(UseRequestToken, FinishAsync, Ref<LiveResult>(Ref<LiveFinishRequest> request));
  MARKED_OPERATION(UseRequestToken, StartDJSimulatorAsync,
                   Ref<LiveStartResponse>(int voltageUseCount, int deckId, int setlistId));
  MARKED_OPERATION(UseRequestToken, FinishDJSimulatorAsync, Ref<LiveResult>(Ref<DJSimulatorFinishRequest> request));
  /// Records a run that ended without rewards.
  MARKED_OPERATION(UseRequestToken, SaveDJSimulatorMusicAsync, void(std::int64_t playIdx, Array<int> musicIds));
  OPERATION(GetFriendScoreAsync, Array<Ref<UserClearInfo>>(int chartId));
  OPERATION(GetScoreRankingInFriendAsync, int(int chartId, bool isTechnical));
  OPERATION(StartTrainingLiveAsync, void(int chartId));
  /// Rating id to chart id to the score stored when the period closed.
  OPERATION(GetRatingAsync, Map<int, Map<int, int>>(int ratingId));
};

}  // namespace Shared
