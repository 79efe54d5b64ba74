#pragma once

#include "game/app/modules/fade_module_base.h"
#include "game/ui/navigation/sliding_window.h"

namespace Game {

class StampCarousel;
class StampSelectModel;
class StampTab;
struct StampMaster;

/// `<StampSelectView>`: the player's stamps under tabs. It remembers the tab and what was picked.
class StampSelectView : public Component {
  COMPONENT(StampSelectView, Component);

 public:
  /// Without a size, a page holds as many stamps as there are favourite slots.
  void Initialize(int pageCellCount = -1);
  Observable<Ref<StampMaster>> OnSelected() const;

 private:
  void ShowPages();

  Ref<StampTab> _stampTab;
  Ref<StampCarousel> _carousel;
  Ref<StampSelectModel> _model;
};

/// `<StampSelectWindow>`: that view in a window at the screen's edge, which shuts when a stamp is picked.
class StampSelectWindow : public SlidingWindow {
  COMPONENT(StampSelectWindow, SlidingWindow);

 public:
  void Initialize();
  Observable<Ref<StampMaster>> OnSelected() const { return _selectView->OnSelected(); }

 private:
  Ref<StampSelectView> _selectView;
};

/// That window over whatever scene is showing.
class StampSelectModule : public FadeModuleBase {
  COMPONENT(StampSelectModule, FadeModuleBase);

 public:
  static Task<Ref<StampSelectModule>> LoadAsync(bool autoUnload);

  /// With the comment, which invites the player to attach a stamp and, once one is picked, says that it is attached,
  /// the picker lies over `host`, the popup that it serves, and under any popup that opens over that one. When `host`
  /// closes, the picker hides for good. The window keeps above the host's buttons, and its shade lies only over the
  /// host above them, so that they stay to be seen and touched while it is open.
  void Initialize(bool isDisplayComment, const Ref<Component>& host = nullptr);
  void OpenWindow() { _window->Open(); }
  Observable<Ref<StampMaster>> OnSelected() const { return _window->OnSelected(); }

 protected:
  void LateUpdate() override;

 private:
  /// Raises the window, and the comment with it, as far as the host's buttons need and the screen's top allows.
  void KeepClearOfHostButtons();

  Weak<Component> _host;
  /// Where the template puts the comment, before it is raised with the window.
  float _commentY = 0;
  Ref<StampSelectWindow> _window;
  Ref<GameObject> _comment;
  /// The comment's words before a stamp is picked, and after.
  Ref<GameObject> _commentInvite;
  Ref<GameObject> _commentAttached;
  /// Open over the popup that it serves.
  int _popupsAbove = 0;
  /// The popup that it serves has closed.
  bool _isHostGone = false;
};

}  // namespace Game
