#pragma once

#include "game/scaffold/character/character_module.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

/// A hub that stands a character beside its buttons. The character comes in at `characterPosition` as the scene opens;
/// the template's `_revealed`, each a `<HubReveal>`, come in one after another once it has opened, `revealInterval`
/// seconds apart, by their own clip, while the scene's music starts; taps wait until the last has begun.
///
///   <Canvas component="CardTopPresenter" characterPosition="Left" revealInterval="0.05">
///     <HubReveal id="_revealed" ...><Button .../></HubReveal>
class HubSceneBase : public StandardSceneBase {
  COMPONENT(HubSceneBase, StandardSceneBase);

 public:
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;

 protected:
  /// Once the last has begun to come in.
  virtual void OnRevealed() {}

  Module<CharacterModule> _characterModule;
  /// In the order in which they come in; a scene may add what it only knows once it has loaded.
  Array<Ref<GameObject>> _revealed;

 private:
  Task<> RevealAsync();

  Live2DUIPosition _characterPosition = Live2DUIPosition::Left;
  float _revealInterval = 0.1f;
};

}  // namespace Game
