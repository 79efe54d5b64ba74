#pragma once

#include "game/app/modules/fade_module_base.h"

namespace Game {

/// The button that opens the menu, with the count of friend requests.
class MenuButtonModule : public FadeModuleBase {
  COMPONENT(MenuButtonModule, FadeModuleBase);

 public:
  Task<> OnChangeSceneAsync() override;

  void UpdateBadgeNumber();
  /// Until the next scene change.
  void Disable();

 private:
  void Start() override;

  Ref<Button> _button;
  Ref<NumberBadge> _badge;
};

}  // namespace Game
