#pragma once

#include "game/app/modules/fade_module_base.h"
#include "game/masters/fwd.h"
#include "shared/services/event_raid_service.h"

namespace Game {

class LiveResultData;

/// What a live did to the raid boss, after the event's point panels: the boss with its HP counting down from where
/// the live found it to where it left it, the damage dealt, and the bosses the player has helped to fell.
class LiveResultEventRaidModule : public FadeModuleBase {
  COMPONENT(LiveResultEventRaidModule, FadeModuleBase);

 public:
  using FadeModuleBase::InitializeAsync;
  /// Ends when the presentation has played through, or been skipped.
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventRaidData> data, bool animate);

  /// The HP as the result shows it: the number and its whole percents of the boss's maximum.
  void SetData(std::int64_t hp);

 private:
  Task<> AnimateAsync(std::int64_t startHp, std::int64_t endHp);

  Ref<RawImage> _bossImage;
  Ref<Text> _bossNoText;
  Ref<Text> _hpRateText;
  Ref<Text> _hpText;
  Ref<Text> _damageText;
  Ref<ProgressBar> _hpGauge;
  Ref<Text> _totalDefeatCount;
  Ref<GameObject> _defeatStamp;
  Ref<Button> _skipButton;
  Ref<Button> _closeButton;

  Ref<RaidBossInfo> _bossInfo;
  Ref<RaidBossMaster> _bossMaster;
};

}  // namespace Game
