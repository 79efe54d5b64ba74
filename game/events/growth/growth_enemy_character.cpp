/*
 * Puts a growth battle's enemy on the live stage as a standing picture. BeginGrowthVSAsync picks
 * the place by enemy type, creates the figure there and registers it as the opponent, then
 * ShowAsync loads the picture, shifts it and plays the entrance.
 */
#include "game/events/growth/growth_enemy_character.h"

#include "engine/animation/animation.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "game/live/show/stage/live_character_manager.h"
#include "game/masters/events/growth_enemy_master.h"

namespace Game {

REGISTER(GrowthEnemyCharacter);

Task<> GrowthEnemyCharacter::BeginGrowthVSAsync(Ref<LiveCharacterManager> stage, Ref<GrowthBattleEnemyMaster> enemy,
                                                int pictureId) {
  const bool isOwn = enemy->EnemyType == GrowthEnemyType::Normal;
  const auto place = stage->OpenPlace(isOwn ? OpponentPlace::Support : OpponentPlace::Damage);
  const auto figure = Resources::Instantiate<GrowthEnemyCharacter>("Live/GrowthEnemy", place);
  stage->SetOpponent(figure);
  co_await figure->ShowAsync(enemy, pictureId);
}

Task<> GrowthEnemyCharacter::ShowAsync(Ref<GrowthBattleEnemyMaster> enemy, int pictureId) {
  using Status = GrowthBattleEnemyMaster::EnemyClearStatus;
  // The picture is awaited before the entrance starts, so the figure does not enter without it.
  _renderer->SetSprite(StandingSprite(co_await enemy->GetEnemyTextureAsync(pictureId, Status::BeforeClear)));
  const Ref<Transform> body = _animation->GetTransform();
  const Vector3 place = body->LocalPosition();
  // The offset adds to the current height: 1.0 with an ImagePositionY of 0.5 gives 1.5. Calling
  // this twice on one figure would shift it twice.
  body->SetLocalPosition({place.x, place.y + enemy->ImagePositionY, place.z});
  co_await EnterAsync();
}

}  // namespace Game
