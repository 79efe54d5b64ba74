#pragma once

#include "game/live/show/start/live_start_cutin_module_base.h"
#include "game/masters/fwd.h"
#include "shared/objects/card.h"

namespace Game {

/// The start of an ordinary live: the members side by side, with their names.
class LiveStartCutinModule : public LiveStartCutinModuleBase {
  COMPONENT(LiveStartCutinModule, LiveStartCutinModuleBase);

 public:
  /// The caller loads the live's scene once this has ended. A cut-in that comes before a song of a rave, which the
  /// server has played already, starts no live.
  static Task<> ShowAsync(Array<Ref<CardMaster>> cards, Ref<ModuleBase> caller, LeadsTo leadsTo = LeadsTo::LiveStart);
  /// The same for the main members of one of the player's decks.
  static Task<> ShowForDeckAsync(int deckId, Ref<ModuleBase> caller);

 private:
  Array<Ref<RawImage>> _charaImages;
  Array<Ref<RawImage>> _nameImages;
};

}  // namespace Game
