#pragma once

#include "game/app/modules/zvn_module_base.h"

namespace Game {

/// A module that starts invisible, fades in when it opens and fades out when it closes.
class FadeModuleBase : public ZVNModuleBase {
  COMPONENT(FadeModuleBase, ZVNModuleBase);

 public:
  static constexpr float FadeTime = 0.2f;

  Task<> OpenAsync() override;
  Task<> CloseAsync() override;
  void ToggleShowUIs(bool isActive) { SetActive(isActive); }

 protected:
  void Awake() override;

  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace Game
