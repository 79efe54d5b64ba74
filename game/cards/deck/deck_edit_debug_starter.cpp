/*
 * Starts the deck edit scene by itself with a fresh Context, whose constructor chooses the main
 * deck.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/cards/deck/deck_edit_presenter.h"

namespace Game {
namespace {

class DeckEditDebugStarter : public ZVNDebugStarter<DeckEditPresenter> {
  COMPONENT(DeckEditDebugStarter, ZVNDebugStarter<DeckEditPresenter>);

 protected:
  Task<> InitializeAsync(Ref<DeckEditPresenter> scene) override { return scene->InitializeAsync(New<DeckEditPresenter::Context>()); }
};

}  // namespace

REGISTER(DeckEditDebugStarter);

}  // namespace Game
