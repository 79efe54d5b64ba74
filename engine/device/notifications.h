#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/array.h"
#include "engine/core/date_time.h"

namespace Engine {

/// A kind of notification that the player can silence in the system's settings.
struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
};

/// A notification that the device shows by itself at a set time.
struct ScheduledNotification {
  int Id = 0;
  std::string ChannelId;
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  std::string LargeIcon;
  DateTime FireTime;
};

/// Stands in for the phone's notification centre: it keeps what is scheduled and records each in the `Outbox` as
/// "notification".
class NotificationCenter {
 public:
  /// Always granted, a frame later.
  static Task<bool> RequestPermissionAsync();

  static void RegisterChannel(const NotificationChannel& channel);
  static void DeleteChannels();

  /// Replaces any notification with the same id. Throws when its channel is not registered.
  static void Schedule(const ScheduledNotification& notification);
  static void Cancel(int id);
  static void CancelAll();
  static const Array<ScheduledNotification>& Scheduled();
};

struct PushNotification {
  std::string Title;
  std::string Body;
};

/// Stands in for the push service.
class PushService {
 public:
  /// Answers whether the system should show a notification that arrives while the game runs.
  using WillShowHandler = std::function<bool(const PushNotification&)>;

  static void Initialize(const std::string& appId, WillShowHandler willShow);
  /// What the server addresses this device by; empty until `Initialize`.
  static std::string DeviceId();

  /// Acts as if the server had sent a notification. The system shows one as a toast.
  static void Receive(const PushNotification& notification);
};

}  // namespace Engine
