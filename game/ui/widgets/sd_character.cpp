/*
 * Loads all poses of one figure and swaps sprites between them, with separate animations for
 * idling and spinning. The cloth id is stored before the wait, so that a finished load can tell
 * whether it is still wanted.
 */
#include "game/ui/widgets/sd_character.h"

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/render/image.h"

namespace Game {

REGISTER(SDCharacter, _mapCharacter, _animation, PlayIdle);

Task<> SDCharacter::LoadAsync(int clothId, Card::SDPose pose, CancellationToken token) {
  _clothId = clothId;
  _mapCharacter->SetActive(false);
  _sprites.Clear();
  // No member to show, as when the screen's character could not be loaded: the figure stays hidden.
  if (clothId == 0) co_return;
  const auto sprites = co_await Card::LoadSDSpriteAllAsync(clothId, false);
  // If cloth 5 is requested and then 7, the late answer for 5 finds 7 stored and is dropped.
  if (token.IsCancellationRequested() || clothId != _clothId) co_return;
  _sprites = sprites;
  ChangePose(pose);
  _mapCharacter->SetActive(true);
}

void SDCharacter::ChangePose(Card::SDPose pose) {
  // A pose asked for during loading is ignored; the one given to LoadAsync is shown.
  if (!_sprites.Any()) return;
  _mapCharacter->SetSprite(_sprites[ToInt(pose)]);
  _mapCharacter->SetNativeSize();
}

void SDCharacter::PlayIdle() {
  _animation->Stop();
  _animation->Play("Idle");
  _animation->State("Idle")->SetNormalizedTime(Random::Value());
}

void SDCharacter::PlaySpin() { _animation->Restart("Spin"); }

Vector2 SDCharacter::ImageSize() const { return _mapCharacter->GetRectTransform()->Size(); }

}  // namespace Game
