#pragma once

#include "game/app/skip.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/services/event_raid_service.h"

namespace Game {

class GaugeMilestone;
class LiveResultData;
class RaidSpecialGauge;
class RewardIcon;

/// What a raid live did to its boss: the boss with its HP counting from before the live to after it, the damage flying
/// into it, and a reward popup for each HP bonus that the damage took it past. Each kind of result adds its own panel.
class RaidResultViewBase : public Component {
  COMPONENT(RaidResultViewBase, Component);

 public:
  virtual Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventRaidData> record, Ref<LiveResultData> result);
  virtual Task<> AnimateAsync();

  /// Shows an HP: the gauge, the number over the maximum and the whole percents.
  void SetData(std::int64_t hp);
  void SetSkip(Skip skip) { _skip = std::move(skip); }

  /// The boss's HP bonuses that the damage took it past, in table order: at or above the HP left, below it plus the
  /// damage.
  static Array<Ref<RaidBossHpBonusMaster>> CrossedBonuses(const RaidBossInfo& boss, std::int64_t damage);

 protected:
  /// A gained amount, its glow copy and the sparkle while it counts.
  struct GainTexts {
    Ref<Text> Number;
    Ref<Text> Glow;
    Ref<ParticleSystem> Particle;
  };

  /// The pop of a gain: the number and its glow pulse and rise to above `target` while the gain counts down to 0 and
  /// `apply` counts the total from `from` to `to`; then the number fades and comes back to its place. A skip ends it
  /// at once, the total at `to`.
  Task<> PopGainAsync(GainTexts texts, Ref<Component> target, std::int64_t gain, std::int64_t from, std::int64_t to,
                      std::function<void(std::int64_t)> apply);

  Ref<GaugeMilestone> _hpGauge;
  Ref<RawImage> _bossNameImage;
  Ref<RawImage> _bossImage;
  Ref<Text> _bossNoText;
  Ref<Text> _hpRateText;
  Ref<Text> _hpText;
  Ref<Text> _damageText;
  Ref<Text> _damageTextBack;
  Ref<ParticleSystem> _particle;

  Ref<RaidBossInfo> _bossInfo;
  Ref<EventMaster> _master;
  Ref<EventRaidData> _raidData;
  Ref<LiveResultData> _resultData;
  Ref<RaidBossMaster> _bossMaster;
  std::int64_t _startHp = 0;
  std::int64_t _endHp = 0;
  Skip _skip;

 private:
  Task<> DamageAsync();
  Task<> RiseAsync(Ref<Text> number, Ref<Text> glow, float height, std::int64_t gain, std::int64_t from,
                   std::int64_t to, std::function<void(std::int64_t)> apply);
};

/// The plain result: the boss and how many the player has helped to fell.
class RaidResultNormalView : public RaidResultViewBase {
  COMPONENT(RaidResultNormalView, RaidResultViewBase);

 public:
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventRaidData> record, Ref<LiveResultData> result) override;

 private:
  Ref<Text> _totalDefeatCount;
};

/// The result of an event whose item opens the special boss: the item gathered counts up on its gauge, and a notice
/// comes once it reaches a challenge.
class RaidResultSpecialView : public RaidResultViewBase {
  COMPONENT(RaidResultSpecialView, RaidResultViewBase);

 public:
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventRaidData> record, Ref<LiveResultData> result) override;
  Task<> AnimateAsync() override;

 private:
  void Step(int amount);

  Ref<RaidSpecialGauge> _raidSpecialGauge;
  Ref<Text> _currentPointText;
  Ref<GameObject> _canChallengeNoticeObject;
  Ref<Text> _pointText;
  Ref<Text> _pointTextBack;
  Ref<ParticleSystem> _pointParticle;
  /// The gauge's picture, which a special boss's own replaces.
  Ref<Image> _gaugeMainImage;
  Ref<Sprite> _specialGaugeImage;
  Ref<Text> _specialRaidGaugePointText;
  Ref<Text> _specialRaidAvailableText;

  Ref<StockMaster> _stock;
  int _beforeStockNum = 0;
  int _afterStockNum = 0;
  bool _isAnimated = false;
  bool _isOpenSpecialRaid = false;
};

/// The result of a boss with a ladder of its own: the heroine's points count up to the next reward, which pays, and
/// then on towards the one after.
class RaidResultLocalPointView : public RaidResultViewBase {
  COMPONENT(RaidResultLocalPointView, RaidResultViewBase);

 public:
  Task<> InitializeAsync(Ref<EventMaster> master, Ref<EventRaidData> record, Ref<LiveResultData> result) override;
  Task<> AnimateAsync() override;

 private:
  void Step(int value, int maximum);
  Task<> RunGaugeAsync(int from, int to, int maximum);

  Ref<GaugeMilestone> _localPointGauge;
  Ref<Text> _currentPointText;
  Ref<Text> _pointText;
  Ref<Text> _pointTextBack;
  Ref<Text> _rewardNameText;
  Ref<ParticleSystem> _pointParticle;
  Ref<Text> _remainingPointsNextRewardText;
  Ref<GameObject> _receivedObject;
  Ref<RewardIcon> _rewardIcon;

  int _beforeLocalPointValue = 0;
  int _afterLocalPointValue = 0;
  int _nextRewardLocalPoint = 0;
  int _bossId = 0;
};

}  // namespace Game
