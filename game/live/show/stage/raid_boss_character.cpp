/*
 * Shows an opponent built from either of two kinds of master data and plays its clips. Both
 * ShowAsync overloads wait for their pictures before EnterAsync switches the object on. Hide sets
 * a flag that is not cleared again, and from then on flinches are ignored.
 */
#include "game/live/show/stage/raid_boss_character.h"

#include "engine/animation/animation.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "game/live/stage/animation_layer_config.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/masters/events/raid_boss_master.h"

namespace Game {
namespace {

/// The opponent stands on the stage's floor, as the members do.
Ref<Sprite> StandingSprite(const Ref<Texture>& texture) {
  if (!texture) return nullptr;
  const auto sprite = New<Sprite>(texture);
  // The pivot is at the bottom centre, so the object's position marks where the feet stand.
  sprite->Pivot = {0.5f, 0};
  return sprite;
}

}  // namespace

REGISTER(RaidBossCharacter, _renderer, _animation, _layerConfig, _showClip, _idleClip, _hideClip, _damageClip,
         _changeSpriteClip);

Task<> RaidBossCharacter::ShowAsync(Ref<RaidBossMaster> boss) {
  const auto ranks = EnumValues<ScoreRank>();
  const auto textures = co_await WhenAll(ranks.Select([&](ScoreRank rank) { return boss->GetTextureAsync(ToInt(rank)); }));
  // Later read by ToInt(rank), so the enum's values have to run from 0 without gaps, in the order
  // EnumValues gives them.
  _sprites = textures.Select(StandingSprite);
  _renderer->SetSprite(_sprites.ElementAtOrDefault(ToInt(ScoreRank::D)));
  co_await EnterAsync();
}

Task<> RaidBossCharacter::ShowAsync(Ref<GrowthBattleEnemyMaster> enemy, int pictureId) {
  using Status = GrowthBattleEnemyMaster::EnemyClearStatus;
  _renderer->SetSprite(StandingSprite(co_await enemy->GetEnemyTextureAsync(pictureId, Status::BeforeClear)));
  const Ref<Transform> body = _animation->GetTransform();
  const Vector3 place = body->LocalPosition();
  // The offset adds to the place the body already has: y 2 with an ImagePositionY of 0.5 becomes
  // 2.5.
  body->SetLocalPosition({place.x, place.y + enemy->ImagePositionY, place.z});
  co_await EnterAsync();
}

void RaidBossCharacter::Awake() { _layerConfig->Apply(*_animation); }

Task<> RaidBossCharacter::EnterAsync() {
  GetGameObject()->SetActive(true);
  co_await _animation->PlayAsync(_showClip);
  // Hide may be called while the entrance is still awaited, and idling would then replace the exit
  // clip.
  if (!_isFinished) _animation->Play(_idleClip);
}

void RaidBossCharacter::Hide() {
  _isFinished = true;
  _animation->Stop();
  _animation->Play(_hideClip);
}

void RaidBossCharacter::PlayDamage() {
  if (_isFinished) return;
  _animation->Restart(_damageClip);
}

void RaidBossCharacter::OnScoreRankChanged(ScoreRank rank) {
  // D is the picture the boss enters with, so there is no change to play.
  if (rank == ScoreRank::D) return;
  // Without a picture for the rank, as with a growth enemy's empty list, the present one stays,
  // but the change clip still plays.
  if (const auto sprite = _sprites.ElementAtOrDefault(ToInt(rank))) _renderer->SetSprite(sprite);
  _animation->Restart(_changeSpriteClip);
}

}  // namespace Game
