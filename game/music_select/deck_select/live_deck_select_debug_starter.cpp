/*
 * Starts the deck select scene directly for debugging, with a mock medley as the start info that
 * the scene otherwise gets from whoever opens it.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/live/live_start_info.h"
#include "game/music_select/deck_select/live_deck_select_presenter.h"

namespace Game {
namespace {

class LiveDeckSelectDebugStarter : public ZVNDebugStarter<LiveDeckSelectPresenter> {
  COMPONENT(LiveDeckSelectDebugStarter, ZVNDebugStarter<LiveDeckSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<LiveDeckSelectPresenter> scene) override {
    return scene->InitializeAsync(LiveStartInfo::CreateMock(/*isMedley=*/true));
  }
};

}  // namespace

REGISTER(LiveDeckSelectDebugStarter);

}  // namespace Game
