/*
 * Creates a FavoriteCardSelectModel in AwakeAsync and hands it to the presenter in
 * InitializeAsync, which therefore has to run second. The starter keeps its own reference to the
 * model for as long as it lives.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/friends/profile/favorite_card_select_presenter.h"

namespace Game {
namespace {

class FavoriteCardSelectDebugStarter : public ZVNDebugStarter<FavoriteCardSelectPresenter> {
  COMPONENT(FavoriteCardSelectDebugStarter, ZVNDebugStarter<FavoriteCardSelectPresenter>);

 protected:
  Task<> AwakeAsync() override {
    _model = New<FavoriteCardSelectModel>();
    return {};
  }
  Task<> InitializeAsync(Ref<FavoriteCardSelectPresenter> scene) override {
    scene->Initialize(_model);
    return {};
  }

 private:
  Ref<FavoriteCardSelectModel> _model;
};

}  // namespace

REGISTER(FavoriteCardSelectDebugStarter);

}  // namespace Game
