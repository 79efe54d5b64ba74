#pragma once

#include "game/app/notifications/local_notification.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// The player's wishes about local notifications.
struct LocalNotificationSaveData : SaveData<LocalNotificationSaveData> {
  Array<LocalNotificationKind> DisabledKinds;
  bool MidnightDisabled = false;
  RECORD(LocalNotificationSaveData, DisabledKinds, MidnightDisabled);

  /// `fireTime` is on the device's own clock.
  bool Allows(LocalNotificationKind kind, DateTime fireTime) const;
};

/// Schedules reminders whenever the player leaves the app, and takes them back on return.
class LocalNotificationManager : public Component {
  COMPONENT(LocalNotificationManager, Component);

 public:
  // Seconds from now.
  static int GetVoltageHealElapsedTime();
  static int GetLoginRemindTime();

 private:
  void Awake() override { InitializeAsync().Forget(); }
  Task<> InitializeAsync();
  void RegisterNotifications();

  Ref<LocalNotification> _localNotification;
};

}  // namespace Game
