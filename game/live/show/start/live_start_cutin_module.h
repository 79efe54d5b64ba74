#pragma once

#include "game/live/show/start/live_start_cutin_module_base.h"
#include "game/masters/fwd.h"
#include "shared/objects/card.h"

namespace Game {

/// The start of an ordinary live: the members side by side, with their names.
class LiveStartCutinModule : public LiveStartCutinModuleBase {
  COMPONENT(LiveStartCutinModule, LiveStartCutinModuleBase);

 public:
  /// The caller loads the live's scene once this has ended.
  static Task<> ShowAsync(Array<Ref<CardMaster>> cards, Ref<ModuleBase> caller);
  /// The same for the main members of one of the player's decks.
  static Task<> ShowForDeckAsync(int deckId, Ref<ModuleBase> caller);

 private:
  Array<Ref<RawImage>> _charaImages;
  Array<Ref<RawImage>> _nameImages;
};

}  // namespace Game
