#pragma once

#include "game/app/modules/zvn_debug_starter.h"
#include "game/characters/character_scene_base.h"
#include "game/characters/character_scene_context.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "pumice/extensions/list_extensions.h"

namespace Game {

/// Any member of a normal unit, for a character's scene opened alone.
inline Ref<CharacterMaster> AnyNormalUnitCharacter() {
  return RandomOrDefault(CharacterMaster::Where([](const auto& row) { return row->LatestUnit()->IsNormalUnit(); }));
}

/// Opens one of a character's scenes alone, for the character that `GetShowCharacter` picks.
template <std::derived_from<CharacterSceneBase> T>
class CharacterDebugStarterBase : public ZVNDebugStarter<T> {
  GENERIC_COMPONENT(CharacterDebugStarterBase, (ZVNDebugStarter<T>));

 protected:
  Task<> AwakeAsync() override {
    co_await ZVNDebugStarter<T>::AwakeAsync();
    _context = New<CharacterSceneContext>(GetShowCharacter());
  }
  Task<> InitializeAsync(Ref<T> scene) override { return scene->InitializeAsync(_context); }
  virtual Ref<CharacterMaster> GetShowCharacter() { return AnyNormalUnitCharacter(); }

 private:
  Ref<CharacterSceneContext> _context;
};

}  // namespace Game
