#pragma once

#include "game/masters/fwd.h"
#include "game/multi/multi_module_base.h"

namespace Game {

class MultiMatchingUserView;
class MultiTicker;

/// Where the players of a public room wait for the seats to fill, until the server begins the song pick.
class MultiMatchingPresenter : public MultiModuleBase {
  COMPONENT(MultiMatchingPresenter, MultiModuleBase);
  // From joining a room to the results of its live, no link leads the player away.
  MARKS(Uninterruptible{});

 public:
  using Base::InitializeAsync;
  /// Completes once the player is in the room.
  Task<> InitializeAsync(int roomId, Ref<EventMaster> eventMaster);

 protected:
  /// The seats, the stamps and the move to the song pick, once the player is in a room.
  void InvokeInitialize();

  Array<Ref<MultiMatchingUserView>> _userViews;
  Ref<MultiTicker> _readyTicker;

 private:
  Task<> InvokeMusicSelectAsync(DateTime finishTime, Map<std::int64_t, Ref<Stamina>> voltages);
};

}  // namespace Game
