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
class StageOpponent;

/// The two places where an opponent may stand: the support one a step back, the damage one forward.
enum class OpponentPlace { Support, Damage };

/// Lets the figures on the stage dance to the chart and react to the play. In a live fought against an opponent,
/// which the live's mode makes and hands in, every well-judged note also fires a bullet at it, and it flinches as each
/// one lands.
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

  /// Opens a place for the opponent that a mode makes under it.
  Ref<Transform> OpenPlace(OpponentPlace place) const;
  /// The opponent that the mode has made, whom the deck fires at from now on.
  void SetOpponent(Ref<StageOpponent> opponent);
  /// The opponent leaves.
  void SendOffOpponent();
  /// Told to the opponent, whose look may change with it.
  void OnScoreRankChanged(ScoreRank rank);

  /// The least song time between two bullets.
  static constexpr float BossDamageIntervalSeconds = 0.1f;
  /// The opponent on the stage, when there is one.
  const Ref<StageOpponent>& Opponent() const { return _opponent; }

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool IsOnStage() const;
  void React(const Note& note);
  void EndHold(const Note& note, bool isSuccess);
  void PlayWave(int direction);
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

  /// By `OpponentPlace`; each shows once an opponent stands in it.
  Ref<GameObject> _raidBossSupport;
  Ref<GameObject> _raidBossDamage;
  Ref<RaidBossAttackEffect> _attackEffectBase;
  Ref<StageOpponent> _opponent;
  RingBuffer<RaidBossAttackEffect> _attackEffectBuffer;
  /// Engine times at which the bullets in flight land, the earliest first.
  std::queue<double> _bossDamageTimes;
  /// The song time of the last bullet.
  float _prevShootTime = 0;
};

}  // namespace Game
