#pragma once

#include <functional>

#include "game/app/modules/zvn_module_base.h"

namespace Engine {
class Text;
}

namespace Game {

/// The screen that the player comes back to between everything else.
class HomePresenter : public ZVNModuleBase {
  COMPONENT(HomePresenter, ZVNModuleBase);

 public:
  MARKS(BGM{"bgm_0001"});

  /// Queues something to show, in its turn, when home has next opened.
  static void AddOpenTask(std::function<Task<>()> start);
  /// Forgets what home remembers between visits.
  static void ResetTasks();

  Task<> InitializeAsync() override;
  Task<> FinishOpenAsync() override;

 private:
  Ref<Text> _nickname;
};

}  // namespace Game
