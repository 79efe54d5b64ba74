#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/enums/live_enums.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class AnimationLayerConfig;

/// Whoever a live is fought against, standing on the club stage's right: it walks on, flinches at every bullet that
/// lands, and walks off after the last note. A mode that fights one makes it of its own kind, which brings the
/// pictures and what the score does to them, into the place that the stage offers (`LiveCharacterManager`).
class StageOpponent : public Component {
  COMPONENT(StageOpponent, Component);

 public:
  void Hide();
  void PlayDamage();
  /// The score view's rank has changed; an opponent that shows no rank keeps its look.
  virtual void OnScoreRankChanged(ScoreRank rank);

  bool IsFinished() const { return _isFinished; }

 protected:
  /// A picture that stands on the stage's floor, as the members do; none without a texture.
  static Ref<Sprite> StandingSprite(const Ref<Texture>& texture);
  /// Switches the figure on and plays its way in, then its idling.
  Task<> EnterAsync();
  /// Plays the figure's change of look.
  void PlayChange();

  Ref<SpriteRenderer> _renderer;
  Ref<Animation> _animation;

 private:
  void Awake() override;

  Ref<AnimationLayerConfig> _layerConfig;
  std::string _showClip;
  std::string _idleClip;
  std::string _hideClip;
  std::string _damageClip;
  std::string _changeSpriteClip;

  bool _isFinished = false;
};

}  // namespace Game
