#pragma once

#include "game/events/event_scene_base.h"
#include "shared/services/event_raid_service.h"

namespace Game {

class DeckPowerView;
class RaidSpecialBossView;
class RaidSpecialGauge;

/// The raid event's special boss: its banner and HP, the event's item gathered towards the next challenge, what one
/// challenge costs, how often the boss has been cleared, its rewards and the main deck's power against it. A challenge goes on in
/// the all-star song pick for an all-star boss, else in the song select with the boss.
class RaidSpecialBossSelectPresenter : public EventSceneBase {
  COMPONENT(RaidSpecialBossSelectPresenter, EventSceneBase);

 public:
  MARKS(NeedsContext{});

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<EventMaster> master);

 private:
  Task<> ChallengeAsync();

  Ref<RaidSpecialBossView> _specialRaidBossView;
  Ref<RaidSpecialGauge> _raidSpecialGauge;
  Ref<Text> _specialRaidGaugePointText;
  Ref<Text> _pointBalloonText;
  Ref<Button> _challengeButton;
  Ref<Text> _challengeButtonPointText;
  Ref<Text> _bossTotalDefeatText;
  Ref<Text> _bossTotalDefeatCountText;
  Ref<DeckPowerView> _deckPowerView;
  Ref<Button> _bonusViewButton;
  Ref<GameObject> _noBoss;

  Ref<RaidSpecialBossMaster> _special;
  Ref<RaidBossInfo> _boss;
};

}  // namespace Game
