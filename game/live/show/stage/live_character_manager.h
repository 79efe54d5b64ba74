#pragma once

#include <queue>

#include "game/app/display/ring_buffer.h"
#include "game/live/notes/note.h"
#include "game/masters/fwd.h"
#include "shared/enums/live_enums.h"

namespace Game {

class ClubCharacter;
class LiveMainPresenter;
class RaidBossAttackEffect;
class RaidBossCharacter;

/// Lets the figures on the stage dance to the chart and react to the play. Against a raid boss or a growth enemy,
/// every well-judged note also fires a bullet at the opponent, who flinches as each one lands.
class LiveCharacterManager : public Component, public IEvaluated {
  COMPONENT(LiveCharacterManager, Component);

 public:
  /// The DJ comes first.
  void SetCharacters(const Array<Ref<ClubCharacter>>& characters);
  /// The times at which everyone bobs, ascending.
  void SetRhythmTimes(const Array<float>& times);

  void OnEvaluated(const Ref<Note>& note, Evaluation evaluation) override;
  /// A skill has given life back.
  void OnRecover();
  void Reset();

  /// Brings the raid boss on and waits until it has taken its place. A boss whose life grows is the support figure.
  Task<> BeginRaidAsync(Ref<RaidBossMaster> boss);
  /// Brings the growth battle's enemy on, in the look chosen for the run, and waits until it has taken its place.
  Task<> BeginGrowthVSAsync(Ref<GrowthBattleEnemyMaster> enemy, int pictureId);
  /// The opponent leaves.
  void EndRaid();
  /// A raid boss changes with the score; nobody else does.
  void OnScoreRankChanged(ScoreRank rank);

  /// The least song time between two bullets.
  static constexpr float BossDamageIntervalSeconds = 0.1f;
  /// The opponent on the stage, when there is one.
  const Ref<RaidBossCharacter>& Opponent() const { return _raidBoss; }

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool IsOnStage() const;
  void React(const Note& note);
  void EndHold(const Note& note, bool isSuccess);
  void PlayWave(int direction);
  void MakeAttackEffects();
  void Shoot();

  Weak<LiveMainPresenter> _presenter;
  Ref<ClubCharacter> _djCharacter;
  /// From left to right.
  Array<Ref<ClubCharacter>> _characters;
  /// Those besides the DJ who are not holding a note; they take turns.
  Array<Ref<ClubCharacter>> _freeCharacterQueue;
  /// By the note that ends the hold, which is only compared.
  Array<std::pair<const Note*, Ref<ClubCharacter>>> _longCharacters;
  /// The next is the last.
  Array<float> _rhythmTimes;
  int _lastDoubleLineId = 0;
  bool _isFinished = false;

  Ref<RaidBossCharacter> _raidBossSupport;
  Ref<RaidBossCharacter> _raidBossDamage;
  Ref<RaidBossAttackEffect> _attackEffectBase;
  bool _isRaid = false;
  bool _isGrowth = false;
  Ref<RaidBossCharacter> _raidBoss;
  RingBuffer<RaidBossAttackEffect> _attackEffectBuffer;
  /// Engine times at which the bullets in flight land, the earliest first.
  std::queue<double> _bossDamageTimes;
  /// The song time of the last bullet.
  float _prevShootTime = 0;
};

}  // namespace Game
