#pragma once

#include "engine/async/task.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "pumice/scene/module_base.h"
#include "shared/objects/clear_info.h"
#include "shared/services/live_finish.h"
#include "shared/streaming_hub/multi_live_hub.h"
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

/// The resident module that holds a stay in a room, as the live and its results see it. The results of a solo live
/// have one too, which is in no room. The room's feature gives the kind that fills a slot of this type, once:
/// `const bool roomKind = LiveRoomModule::SetKind(TypeOf<MultiConnectionHolderModule>());`.
class LiveRoomModule : public ModuleBase, public ILiveRoom {
  COMPONENT(LiveRoomModule, ModuleBase);

 public:
  /// A member's latest score. The rank comes with their result.
  struct Play {
    Shared::ScoreData ScoreData;
    Shared::ClearRank ClearRank{};
  };

  static const Type& Kind();
  static bool SetKind(const Type& kind);

  /// False for the results of a solo live.
  virtual bool IsInRoom() const = 0;
  /// By seat; the player comes first.
  virtual const Array<Ref<RoomUser>>& Users() const = 0;
  virtual const Map<std::int64_t, Play>& PlayData() const = 0;
  /// Hands the room the player's result, after which the room tells when every member's has come.
  virtual Task<> SendResultAsync(Ref<MultiLiveResult> result) = 0;

  /// Each member's charts for the coming live, in the order of its songs.
  Map<std::int64_t, Array<Ref<ChartMaster>>> Charts;
  Map<std::int64_t, int> AssistStatuses;
};

}  // namespace Game
