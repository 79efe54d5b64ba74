#pragma once

#include "game/prelude.h"

namespace Pumice::ADV {
class ADVBacklogManager;
class ADVMessageManager;
}  // namespace Pumice::ADV

namespace Game {

class ADVTitleAnimation;

/// The story's menu: auto mode, which is saved, the backlog, hiding the interface to look at the picture, and the
/// skip of the episode, which ends it at once (or goes on to its live when it has not been played yet).
class ADVMenuManager : public Component {
  COMPONENT(ADVMenuManager, Component);

 public:
  Task<> SetUIActiveAsync(bool active);

 protected:
  void Start() override;

 private:
  void ApplyAuto(bool isAutoOn);
  Task<> SkipAsync();
  Task<> OpenBacklogAsync();
  Task<> CloseBacklogAsync();
  Task<> FadeGroupAsync(Ref<GameObject> target, bool active);

  Ref<Pumice::ADV::ADVMessageManager> _messageManager;
  Ref<Pumice::ADV::ADVBacklogManager> _backlogManager;
  Ref<GameObject> _menuView;
  Array<Ref<Button>> _autoButtons;
  Ref<Button> _skipButton;
  Ref<Button> _closeBacklogButton;
  Ref<Button> _hideUIButton;
  Ref<Button> _showUIButton;
  Ref<RectTransform> _backlogWindow;
  Array<Ref<ADVTitleAnimation>> _titleAnimations;
};

}  // namespace Game
