#pragma once

#include "game/app/modules/fade_module_base.h"

namespace Game {

/// A scene that can cover the screen with a `<Wipe>` while it prepares, and uncovers it once it has opened.
class TransitionFadeModuleBase : public FadeModuleBase {
  COMPONENT(TransitionFadeModuleBase, FadeModuleBase);

 public:
  /// The screen is at least partly covered.
  bool IsTransitionEnabled() const;
  /// Covers the screen, or with false uncovers it.
  Task<> TransitAsync(bool isIn);

  Task<> FinishOpenAsync() override;
  Task<> CloseAsync() override;

 private:
  OptionalRef<Image> _transition;
};

}  // namespace Game
