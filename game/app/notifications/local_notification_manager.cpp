/*
 * Keeps reminders scheduled only while the player is away. Pausing or quitting the app schedules
 * them from the state of that moment, and coming back removes them all. Each goes through the
 * player's saved wishes first.
 */
#include "game/app/notifications/local_notification_manager.h"

#include "engine/app/application.h"
#include "engine/serialization/record_definition.h"
#include "shared/extensions/date_time_extensions.h"
#include "shared/logic/stamina_manager.h"

namespace Game {

DEFINE_RECORD(LocalNotificationSaveData);
REGISTER(LocalNotificationManager);

// A kind passes only if it is not switched off and, with midnight disabled, would not fire at a
// time that `IsMidnight` accepts.
bool LocalNotificationSaveData::Allows(LocalNotificationKind kind, DateTime fireTime) const {
  return !DisabledKinds.Contains(kind) && !(MidnightDisabled && IsMidnight(fireTime));
}

int LocalNotificationManager::GetVoltageHealElapsedTime() {
  return static_cast<int>(StaminaManager::GetMaxRecoveryTime(StaminaCategory::Voltage).TotalSeconds());
}

int LocalNotificationManager::GetLoginRemindTime() { return static_cast<int>(TimeSpan::FromHours(24).TotalSeconds()); }

Task<> LocalNotificationManager::InitializeAsync() {
  _localNotification = New<AndroidLocalNotification>();
  co_await _localNotification->RequestNotificationPermissionAsync();
  // Takes back what an earlier run scheduled at its end, since starting the app counts as a return
  // too.
  _localNotification->RemoveAll();
  Application::OnQuit().Subscribe(this, [this] { RegisterNotifications(); });
  Application::OnPauseChanged().Subscribe(
      this, [this](bool isPaused) { isPaused ? RegisterNotifications() : _localNotification->RemoveAll(); });
}

void LocalNotificationManager::RegisterNotifications() {
  const auto wishes = LocalNotificationSaveData::Load();
  const auto schedule = [&](LocalNotificationKind kind, int seconds) {
    // A delay of zero means there is nothing left to wait for, so no reminder is set. The wishes
    // are checked against the moment of firing, not the present one.
    if (seconds > 0 && wishes->Allows(kind, DateTime::Now().AddSeconds(seconds)))
      _localNotification->Add(kind, seconds);
  };
  schedule(LocalNotificationKind::VoltageMax, GetVoltageHealElapsedTime());
  schedule(LocalNotificationKind::Retention24h, GetLoginRemindTime());
}

}  // namespace Game
