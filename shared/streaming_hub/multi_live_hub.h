/*
 * Declares both directions of a multiplayer room and the two records that travel in them. A member
 * enters through a join or create call, which answers the room's users. The broadcasts then follow
 * the stages of a play: song picks, difficulty choices, the live and its results. Members send
 * picks, scores and results without their own id, and the matching broadcasts say whose they are.
 */
#pragma once

#include "engine/rpc/hub.h"
#include "engine/serialization/record.h"
#include "shared/objects/clear_info.h"
#include "shared/objects/room.h"
#include "shared/objects/stamina.h"
#include "shared/services/api_status_code.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_start.h"

namespace Shared {

/// One member's result of a multiplayer live.
struct MultiLiveResult : RefCounted {
  // The type is written with its namespace because the member has the same name and would
  // otherwise hide it inside the struct.
  Ref<Shared::LiveFinishRequest> LiveFinishRequest;
  Shared::ClearRank ClearRank{};
  RECORD(MultiLiveResult, LiveFinishRequest, ClearRank);
};

/// One member's song pick.
struct MultiLiveSelectMusicInfo {
  // The receiver fills this record by position, so the order of these three fields has to match
  // the arguments in `OnSelectMusic`.
  std::int64_t UserId = 0;
  int MusicId = 0;
  bool IsDelegation = false;  // Picked at random on the member's behalf.
  RECORD(MultiLiveSelectMusicInfo, UserId, MusicId, IsDelegation);
};

/// What a multiplayer room tells its members.
struct IMultiLiveHubReceiver {
  virtual ~IMultiLiveHubReceiver() = default;

  virtual void OnJoin(Ref<RoomUser> user) = 0;
  virtual void OnLeave(std::int64_t userId) = 0;
  virtual void OnReceiveStamp(std::int64_t userId, int stampId) = 0;
  virtual void OnPrivateRoomOpened() = 0;
  // `voltages` is keyed by user id, and `finishTime` is a point in time, not a duration.
  virtual void OnBeginMusicSelect(DateTime finishTime, Map<std::int64_t, Ref<Stamina>> voltages) = 0;
  virtual void OnSelectMusic(std::int64_t userId, int musicId, bool isDelegation) = 0;
  // Both arrays have the same type, with the deadline between them, so take care not to swap picks
  // and candidates.
  virtual void OnBeginDifficultySelect(Array<MultiLiveSelectMusicInfo> musicInfos, DateTime finishTime,
                                       Array<MultiLiveSelectMusicInfo> candidates) = 0;
  virtual void OnSelectDifficulty(std::int64_t userId, Array<int> chartIds) = 0;
  virtual void OnAllUserDifficultySelected(Array<int> sortedMusicIds) = 0;
  virtual void OnBeginLive(Ref<MultiLiveStartResponse> liveStartResponse) = 0;
  virtual void OnReceiveLiveInfo(std::int64_t userId, ScoreData scoreData) = 0;
  virtual void OnReceiveFeverAvailable(std::int64_t userId) = 0;
  virtual void OnAllUserFeverAvailable() = 0;
  virtual void OnFinishLive(std::int64_t userId, Ref<MultiLiveResult> result) = 0;
  virtual void OnAllUserLiveEnded() = 0;
  virtual void OnHandleError(ApiStatusCode statusCode) = 0;

  // Names all sixteen broadcasts declared above; a new one belongs in both places.
  HUB_RECEIVER(IMultiLiveHubReceiver, OnJoin, OnLeave, OnReceiveStamp, OnPrivateRoomOpened, OnBeginMusicSelect,
               OnSelectMusic, OnBeginDifficultySelect, OnSelectDifficulty, OnAllUserDifficultySelected, OnBeginLive,
               OnReceiveLiveInfo, OnReceiveFeverAvailable, OnAllUserFeverAvailable, OnFinishLive, OnAllUserLiveEnded,
               OnHandleError);
};

/// A multiplayer room, from joining it to the results.
struct IMultiLiveHub : Hub<IMultiLiveHub, IMultiLiveHubReceiver> {
  OPERATION(JoinPublicRoomAsync, Array<Ref<RoomUser>>(Bytes token));
  OPERATION(CreatePrivateRoomAsync, Array<Ref<RoomUser>>(NullableString key, Bytes token));
  OPERATION(JoinPrivateRoomAsync, Array<Ref<RoomUser>>(NullableString key, Bytes token));
  /// Returns to the same room after a live.
  OPERATION(ReJoinPrivateRoomAsync, Array<Ref<RoomUser>>());
  OPERATION(OpenPrivateRoomToPublicAsync, void());
  OPERATION(SendStartMultiPlayAsync, void());
  OPERATION(SendStampAsync, void(int stampId));
  // Comes back to the room as `OnSelectMusic`, which has the same two values after the user id.
  OPERATION(SelectMusicAsync, void(int musicId, bool isDelegation));
  OPERATION(SelectDifficultyAsync, void(Array<int> chartIds));
  OPERATION(SendLiveStartDataAsync, void(Ref<LiveStartRequest> request));
  OPERATION(SendLiveInfoAsync, void(ScoreData scoreData));
  OPERATION(SendFeverAvailableAsync, void());
  OPERATION(SendResultAsync, void(Ref<MultiLiveResult> result));
  OPERATION(PingAsync, void());
};

}  // namespace Shared
