#pragma once

#include "game/characters/character_scene_base.h"

namespace Game {

/// Her profile picture, over the whole screen.
class CharacterProfilePresenter : public CharacterSceneBase {
  COMPONENT(CharacterProfilePresenter, CharacterSceneBase);
  MARKS(BGM{"bgm_0001"}, NeedsContext{});

 public:
  /// For an opener that must not let the player wander off: no menu and no purchases.
  void DisableHeaders();

 protected:
  Task<> InitializeInternalAsync() override;

 private:
  Ref<RawImage> _background;
};

}  // namespace Game
