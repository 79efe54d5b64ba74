/*
 * Starts the episode character select scene through ZVNDebugStarter with a default-constructed
 * context, so that it can be opened without a calling scene to supply one.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/characters/character_select_presenter.h"

namespace Game {
namespace {

class EpisodeCharacterSelectDebugStarter : public ZVNDebugStarter<EpisodeCharacterSelectPresenter> {
  COMPONENT(EpisodeCharacterSelectDebugStarter, ZVNDebugStarter<EpisodeCharacterSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<EpisodeCharacterSelectPresenter> scene) override { return scene->InitializeAsync(New<EpisodeCharacterSelectPresenter::Context>()); }
};

}  // namespace

REGISTER(EpisodeCharacterSelectDebugStarter);

}  // namespace Game
