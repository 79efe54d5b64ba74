#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

/// `<SDCharacter>`: a member's small figure, which bobs on the spot and can spin. Size it with `scale`.
class SDCharacter : public Component {
  COMPONENT(SDCharacter, Component);

 public:
  /// She is hidden until all her poses are there.
  Task<> LoadAsync(int clothId, Card::SDPose pose = Card::SDPose::Normal, CancellationToken token = {});
  void ChangePose(Card::SDPose pose);
  /// From a random point, so that figures side by side do not move in step.
  void PlayIdle();
  void PlaySpin();
  Vector2 ImageSize() const;

 private:
  void OnEnable() override { PlayIdle(); }

  Ref<Image> _mapCharacter;
  Ref<Animation> _animation;

  Array<Ref<Sprite>> _sprites;
  int _clothId = 0;
};

}  // namespace Game
