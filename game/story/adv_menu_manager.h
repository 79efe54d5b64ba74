#pragma once

#include "game/prelude.h"
#include "game/ui/navigation/sliding_window.h"

namespace Pumice::ADV {
class ADVBacklogManager;
class ADVMessageManager;
}  // namespace Pumice::ADV

namespace Game {

class ADVTitleAnimation;

/// The story menu's window, which slides in from the screen's edge, and the buttons that it and the stage offer.
class ADVMenuView : public SlidingWindow {
  COMPONENT(ADVMenuView, SlidingWindow);

 public:
  /// With their sounds.
  Observable<> OnClickSkipButton() const;
  Observable<> OnClickAutoButton() const;
  Observable<> OnClickBacklogButton() const;
  /// Bare: whoever closes the backlog sounds it.
  Observable<> OnClickCloseBacklogButton() const;
  Observable<> OnClickHideUIButton() const;
  Observable<> OnClickShowUIButton() const;
  /// A tap on the shade around the open window.
  Observable<> OnClickShade() const;

  /// The first auto button shows while auto is on, the second while it is off.
  void ToggleAutoUI(bool isAutoOn);
  void SetShowUIButtonActive(bool active);
  /// As a tap would.
  void ClickOpenButton() { _openButton->Click(); }
  void ClickCloseBacklogButton() { _closeBacklogButton->Click(); }

 private:
  Ref<Button> _skipButton;
  Ref<Button> _backLogButton;
  Ref<Button> _closeBacklogButton;
  Ref<Button> _hideUIButton;
  Ref<Button> _showUIButton;
  Array<Ref<Button>> _autoButtons;
  Ref<Button> _shade;
};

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

  Ref<ADVMenuView> _menuView;
  Ref<Pumice::ADV::ADVMessageManager> _messageManager;
  Ref<Pumice::ADV::ADVBacklogManager> _backlogManager;
  Ref<RectTransform> _backlogWindow;
  Array<Ref<ADVTitleAnimation>> _titleAnimations;
};

}  // namespace Game
