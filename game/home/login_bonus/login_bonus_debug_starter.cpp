/*
 * Starts the login bonus screen by itself with made-up progress.
 */
#include "game/app/modules/zvn_debug_starter.h"
#include "game/home/login_bonus/login_bonus_presenter.h"
#include "shared/objects/login_bonus.h"

namespace Game {
namespace {

class LoginBonusDebugStarter : public ZVNDebugStarter<LoginBonusPresenter> {
  COMPONENT(LoginBonusDebugStarter, ZVNDebugStarter<LoginBonusPresenter>);

 protected:
  /// The daily bonus stamps its third day, and the mileage bonus its second.
  Task<> InitializeAsync(Ref<LoginBonusPresenter> scene) override {
    // Each tuple holds id, today's sequence and the one before. The middle entry has both equal,
    // unlike the two that are to be stamped.
    Map<int, Ref<LoginBonus>> bonuses;
    for (const auto [id, today, before] : {std::tuple(1, 3, 2), std::tuple(3, 1, 1), std::tuple(4, 2, 1)}) {
      const auto bonus = New<LoginBonus>();
      bonus->TodaySequence = today;
      bonus->BeforeSequence = before;
      bonuses.Add(id, bonus);
    }
    co_await scene->InitializeAsync(bonuses);
    // Not awaited, because ShowAsync waits for a tap and initialisation has to end before the
    // scene can open.
    ShowOnceOpenAsync(scene, [scene] { return scene->ShowAsync(); }).Forget();
  }
};

}  // namespace

REGISTER(LoginBonusDebugStarter);

}  // namespace Game
