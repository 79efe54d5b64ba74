#include <stdexcept>

#include "game/app/modules/zvn_debug_starter.h"
#include "game/challenges/tower/tower_select_presenter.h"
#include "game/challenges/tower/tower_stage_select_presenter.h"
#include "game/masters/challenges/tower_master.h"
#include "game/ui/navigation/category_carousel.h"

namespace Game {
namespace {

class TowerSelectDebugStarter : public ZVNDebugStarter<TowerSelectPresenter> {
  COMPONENT(TowerSelectDebugStarter, ZVNDebugStarter<TowerSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<TowerSelectPresenter> scene) override {
    _context = New<ShopCategoryCarouselContext>();
    return scene->InitializeAsync(_context);
  }

 private:
  Ref<ShopCategoryCarouselContext> _context;
};

/// Opens the first tower within its term.
class TowerStageSelectDebugStarter : public ZVNDebugStarter<TowerStageSelectPresenter> {
  COMPONENT(TowerStageSelectDebugStarter, ZVNDebugStarter<TowerStageSelectPresenter>);

 protected:
  Task<> InitializeAsync(Ref<TowerStageSelectPresenter> scene) override {
    const auto tower = TowerMaster::GetList().FirstOrDefault([](const auto& t) { return t->IsValidTerm(); });
    if (!tower) throw std::runtime_error("no tower is within its term");
    return scene->InitializeAsync(tower);
  }
};

}  // namespace

REGISTER(TowerSelectDebugStarter);
REGISTER(TowerStageSelectDebugStarter);

}  // namespace Game
