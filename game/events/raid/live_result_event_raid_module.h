#pragma once

#include "game/app/modules/fade_module_base.h"
#include "game/app/skip.h"
#include "game/masters/fwd.h"
#include "shared/services/event_raid_service.h"

namespace Game {

class LiveResultData;
class RaidResultViewBase;

/// What a live did to the raid boss, after the event's point panels: the boss with its HP counting from where the live
/// found it to where it left it and the damage dealt, then what else the fight moved: the event's item towards the
/// special boss, or the heroine's points towards her next reward.
class LiveResultEventRaidModule : public FadeModuleBase {
  COMPONENT(LiveResultEventRaidModule, FadeModuleBase);

 public:
  using FadeModuleBase::InitializeAsync;
  /// Ends when the presentation has played through, or been skipped, and the player has closed it.
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventRaidData> data, Ref<LiveResultData> result, bool animate);

  /// The plain view without an event item, the special one with it, the heroine's with local points.
  static int ViewFor(const EventMaster& master, const EventRaidData& data);

 private:
  Ref<RaidResultViewBase> _normalView;
  Ref<RaidResultViewBase> _specialView;
  Ref<RaidResultViewBase> _localPointView;
  Ref<GameObject> _defeatStamp;
  Ref<Button> _skipButton;
  Ref<Button> _closeButton;
};

}  // namespace Game
