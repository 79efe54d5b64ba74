#pragma once

#include "game/characters/character_scene_context.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

/// Base of the screens of one character. Openers load them with a context, `LoadSceneAsync<T>(context)`, which the
/// back stack keeps: a change of character reloads the screen with the same context and so shows the new one.
class CharacterSceneBase : public StandardSceneBase {
  COMPONENT(CharacterSceneBase, StandardSceneBase);

 public:
  using StandardSceneBase::InitializeAsync;
  Task<> InitializeAsync(Ref<CharacterSceneContext> context);
  Task<> FinishOpenAsync() override;

  const Ref<CharacterSceneContext>& Context() const { return _context; }

 protected:
  /// Builds the whole screen from the context's character.
  virtual Task<> InitializeInternalAsync() = 0;
  const Ref<CharacterMaster>& Character() const { return _context->Character(); }

  Ref<CharacterSceneContext> _context;
};

}  // namespace Game
