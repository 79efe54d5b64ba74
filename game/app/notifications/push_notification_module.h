#pragma once

#include "engine/device/notifications.h"
#include "game/ui/list/horizontal_sliding_view.h"
#include "pumice/scene/module_base.h"

namespace Game {

/// A banner, which stays until its texts have scrolled by or it is tapped.
class PushNotificationCell : public HorizontalSlidingCell<PushNotification> {
  COMPONENT(PushNotificationCell, HorizontalSlidingCell);

 public:
  void Initialize(const PushNotification& notification) override;

 private:
  Task<> WaitStandbyAnimationAsync(CancellationToken token) override;
  Task<> WaitUntilReadAsync(CancellationToken token);

  Ref<LoopText> _title, _message;
  Ref<Button> _button;
};

/// Where banners slide in.
class PushNotificationView : public HorizontalSlidingView<PushNotificationCell, PushNotification> {
  COMPONENT(PushNotificationView, HorizontalSlidingView);
};

/// Holds that view over every scene.
class PushNotificationModule : public ModuleBase {
  COMPONENT(PushNotificationModule, ModuleBase);

 public:
  /// Ends when the banner has slid out again.
  Task<> ShowNotificationAsync(PushNotification notification) { return _view->ShowAsync({std::move(notification)}); }

 private:
  Ref<PushNotificationView> _view;
};

}  // namespace Game
