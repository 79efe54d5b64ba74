#pragma once

#include "game/app/modules/fade_module_base.h"

namespace Game {

/// The back button, which the back key presses too. Every scene change shows it again, with its usual action.
class BackButtonModule : public FadeModuleBase {
  COMPONENT(BackButtonModule, FadeModuleBase);

 public:
  /// The usual action: back one scene, or home when there is none.
  static void CheckAndBack();

  Task<> InitializeAsync() override;
  Task<> OnChangeSceneAsync() override;

  /// Takes away every action and sound that the button had, and gives its clicks to the caller.
  Observable<> OnClickInScene();
  bool Interactable() const;
  void SetInteractable(bool isInteractable);
  void SetButtonActive(bool isActive);
  /// For a pointer that shows the way back.
  const Ref<Button>& GetButton() const { return _button; }

 private:
  Ref<Button> _button;
  Subject<> _taken;
};

}  // namespace Game
