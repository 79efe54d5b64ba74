/*
 * Plays the clips that opponents share, from the entrance to the exit. A derived class is left to
 * set the renderer's picture and to await EnterAsync; Hide then ends the figure's part for good,
 * since its flag is not cleared again.
 */
#include "game/live/show/stage/stage_opponent.h"

#include "engine/animation/animation.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "game/live/stage/animation_layer_config.h"

namespace Game {

REGISTER(StageOpponent, _renderer, _animation, _layerConfig, _showClip, _idleClip, _hideClip, _damageClip,
         _changeSpriteClip);

Ref<Sprite> StageOpponent::StandingSprite(const Ref<Texture>& texture) {
  if (!texture) return nullptr;
  const auto sprite = New<Sprite>(texture);
  sprite->Pivot = {0.5f, 0};
  return sprite;
}

void StageOpponent::Awake() { _layerConfig->Apply(*_animation); }

Task<> StageOpponent::EnterAsync() {
  GetGameObject()->SetActive(true);
  co_await _animation->PlayAsync(_showClip);
  // If Hide came during the entrance, its exit clip must not be replaced by the idling.
  if (!_isFinished) _animation->Play(_idleClip);
}

void StageOpponent::Hide() {
  _isFinished = true;
  _animation->Stop();
  _animation->Play(_hideClip);
}

void StageOpponent::PlayDamage() {
  if (_isFinished) return;
  _animation->Restart(_damageClip);
}

void StageOpponent::OnScoreRankChanged(ScoreRank) {}

void StageOpponent::PlayChange() { _animation->Restart(_changeSpriteClip); }

}  // namespace Game
