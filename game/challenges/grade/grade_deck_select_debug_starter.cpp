/*
 * Opens the deck selection scene directly for debugging: the starter takes the first grade of the
 * master list and passes its id to the scene's own InitializeAsync, so the list must hold a grade.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/challenges/grade/grade_deck_select_presenter.h"
#include "game/masters/challenges/grade_masters.h"

namespace Game {
namespace {

/// Opens the first grade of the tables.
class GradeDeckSelectDebugStarter : public ZVNDebugStarter<GradeDeckSelectPresenter> {
  COMPONENT(GradeDeckSelectDebugStarter, ZVNDebugStarter<GradeDeckSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<GradeDeckSelectPresenter> scene) override {
    return scene->InitializeAsync(GradeMusicListMaster::GetList().First()->Id);
  }
};

}  // namespace

REGISTER(GradeDeckSelectDebugStarter);

}  // namespace Game
