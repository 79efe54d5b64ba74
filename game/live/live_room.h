#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"
#include "shared/streaming_hub/multi_live_hub_receiver.h"

namespace Game {

/// What a live needs of the multiplayer room in which it is played.
class ILiveRoom {
 public:
  virtual bool IsBattle() const = 0;
  virtual bool IsConnecting() const = 0;
  /// A member's place in the room; negative for one who is not there.
  virtual int GetUserIndex(std::int64_t userId) const = 0;
  virtual Ref<MultiLiveHubReceiver> Receiver() const = 0;
  virtual Task<> SendFeverAvailableAsync() = 0;

 protected:
  ~ILiveRoom() = default;
};

}  // namespace Game
