#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"
#include "shared/enums/live_enums.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class AnimationLayerConfig;

/// The opponent who stands on the club stage against the deck: a raid boss, or an enemy of the growth event's board.
/// It walks on, flinches at every bullet that lands, and walks off after the last note.
class RaidBossCharacter : public Component {
  COMPONENT(RaidBossCharacter, Component);

 public:
  /// A raid boss, with a picture for every score rank; it shows the lowest's.
  Task<> ShowAsync(Ref<RaidBossMaster> boss);
  /// A growth enemy, in its look before it is beaten. `pictureId` is the look chosen for the run (0 for its own).
  Task<> ShowAsync(Ref<GrowthBattleEnemyMaster> enemy, int pictureId);
  void Hide();
  void PlayDamage();
  /// A raid boss takes on the rank's picture, when it has one.
  void OnScoreRankChanged(ScoreRank rank);

  bool IsFinished() const { return _isFinished; }
  /// By score rank; empty for a growth enemy.
  const Array<Ref<Sprite>>& Sprites() const { return _sprites; }

 private:
  void Awake() override;
  Task<> EnterAsync();

  Ref<SpriteRenderer> _renderer;
  Ref<Animation> _animation;
  Ref<AnimationLayerConfig> _layerConfig;
  std::string _showClip;
  std::string _idleClip;
  std::string _hideClip;
  std::string _damageClip;
  std::string _changeSpriteClip;

  bool _isFinished = false;
  Array<Ref<Sprite>> _sprites;
};

}  // namespace Game
