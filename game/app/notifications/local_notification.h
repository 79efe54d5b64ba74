#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

ENUM(LocalNotificationKind, int, VoltageMax = Displayed(0, "ボルテージ全回復"),
     Retention24h = Displayed(1, "最終ログインから24時間経過"));

/// What the notification of one kind says. Each kind has a channel of its own.
struct LocalNotificationObject {
  LocalNotificationKind Kind{};
  std::string OptionName;
  std::string Title;
  std::string Message;
  std::string ChannelName;
  std::string ChannelDescription;
  std::string SmallIcon;
  std::string LargeIcon;
  GROUP_FIELDS(LocalNotificationObject, Kind, OptionName, Title, Message, ChannelName, ChannelDescription, SmallIcon,
               LargeIcon);

  std::string Id() const { return ToString(Kind); }
  int IntId() const { return ToInt(Kind); }
};

/// The notifications of the template "LocalNotificationObjects", in the order of their kinds.
class LocalNotificationObjects : public Component {
  COMPONENT(LocalNotificationObjects, Component);

 public:
  static const Array<LocalNotificationObject>& Notifications();

 private:
  Array<LocalNotificationObject> _notificationObject;
};

/// A platform's way of showing a notification later.
class LocalNotification : public RefCounted {
 public:
  /// Ends whatever the answer is.
  virtual Task<> RequestNotificationPermissionAsync() = 0;
  /// Replaces the one of the same kind.
  virtual void Add(LocalNotificationKind kind, int seconds) = 0;
  virtual void Remove(LocalNotificationKind kind) = 0;
  virtual void RemoveAll() = 0;

 protected:
  /// The kind's entry, in the words and with the face of the player's navigation card if that has any for it.
  static LocalNotificationObject GetOverwriteNotificationData(LocalNotificationKind kind);
};

/// Schedules through the device's notification centre.
class AndroidLocalNotification final : public LocalNotification {
 public:
  AndroidLocalNotification();

  Task<> RequestNotificationPermissionAsync() override;
  void Add(LocalNotificationKind kind, int seconds) override;
  void Remove(LocalNotificationKind kind) override;
  void RemoveAll() override;
};

/// For a platform without notifications.
class MockLocalNotification final : public LocalNotification {
 public:
  Task<> RequestNotificationPermissionAsync() override { return {}; }
  void Add(LocalNotificationKind kind, int seconds) override {}
  void Remove(LocalNotificationKind kind) override {}
  void RemoveAll() override {}
};

}  // namespace Game
