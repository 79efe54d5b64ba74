#pragma once

#include "game/events/event_scene_base.h"

namespace Game {

class RaidBossSelectListView;

/// The raid live history: every boss that the player has fought in the event, those that have fallen dimmed.
class RaidParticipatedBossListPresenter : public EventSceneBase {
  COMPONENT(RaidParticipatedBossListPresenter, EventSceneBase);

 public:
  MARKS(NeedsContext{});

  /// Kept by the opener, so that the list comes back where it was left.
  struct Context : RefCounted {
    float ScrollPosition = 0;
  };

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<Context> context);

 private:
  Ref<RaidBossSelectListView> _raidBossSelectListView;
};

}  // namespace Game
