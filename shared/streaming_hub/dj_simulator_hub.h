/*
 * Declares both directions of a room's connection: the calls that a member makes on the hub and
 * the broadcasts that come back through the receiver. Stamps and light sticks are sent without a
 * user id, and the broadcast of the same values adds the id of the member concerned.
 */
#pragma once

#include "engine/rpc/hub.h"
#include "shared/objects/room.h"

namespace Shared {

/// What a DJ simulator room tells its members.
struct IDJSimulatorHubReceiver {
  virtual ~IDJSimulatorHubReceiver() = default;

  virtual void OnJoin(Ref<DJSimulatorUser> user) = 0;
  virtual void OnLeave(std::int64_t userId) = 0;
  virtual void OnReceiveData(std::int64_t userId, Bytes data) = 0;
  virtual void OnReceiveStamp(std::int64_t userId, int stampId) = 0;
  virtual void OnReceiveLightStickData(std::int64_t userId, int colorIndex, int animationIndex) = 0;
  // From here on the broadcasts carry no user id, so a receiver cannot tell from them who caused
  // the change.
  virtual void OnReceiveStampChargeData(int stampId, int maxCount) = 0;
  virtual void OnReceiveStartSpecialAnimation(int cardId) = 0;
  virtual void OnReceiveFinishSpecialAnimation() = 0;
  virtual void OnReceiveClubPreset(int unitId, int clubIndex) = 0;
  virtual void OnRoomDestroy() = 0;
  virtual void OnPing() = 0;

  // Names all eleven broadcasts declared above; keep the two lists in step.
  HUB_RECEIVER(IDJSimulatorHubReceiver, OnJoin, OnLeave, OnReceiveData, OnReceiveStamp, OnReceiveLightStickData,
               OnReceiveStampChargeData, OnReceiveStartSpecialAnimation, OnReceiveFinishSpecialAnimation,
               OnReceiveClubPreset, OnRoomDestroy, OnPing);
};

/// A room in which one host mixes and the guests cheer.
struct IDJSimulatorHub : Hub<IDJSimulatorHub, IDJSimulatorHubReceiver> {
  /// Answers the player's seat.
  OPERATION(JoinRoomAsync, int(Bytes token, bool recreate));
  OPERATION(SendStampAsync, void(int stampId));
  OPERATION(SendLightStickDataAsync, void(int colorIndex, int animationIndex));
  OPERATION(DestroyRoomAsync, void());
  OPERATION(PingAsync, void());
  // Unlike plain stamps and light sticks, these calls answer a bool that the caller can check.
  OPERATION(SendStampChargeDataAsync, bool(int stampId, int maxCount));
  OPERATION(SendStartSpecialAnimationAsync, bool(int cardId));
  OPERATION(SendFinishSpecialAnimationAsync, bool());
  OPERATION(SendClubPresetAsync, bool(int unitId, int clubIndex));
  OPERATION(ResetRoomAsync, bool(int roomId));
};

}  // namespace Shared
