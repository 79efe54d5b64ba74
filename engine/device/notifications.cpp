/*
 * Keeps channels, scheduled notifications and the push handler in memory, for this process only.
 * Scheduling needs a registered channel, whose name goes into the record. Nothing here waits for
 * `FireTime`: a notification stays in the list until it is cancelled or replaced. Pushes take a
 * separate path, from `Receive` past the handler to a toast.
 */
#include "engine/device/notifications.h"

#include "engine/async/waits.h"
#include "engine/device/device.h"
#include "engine/device/outbox.h"

namespace Engine {
namespace {

Map<std::string, NotificationChannel> channels;
Array<ScheduledNotification> scheduled;

std::string pushDeviceId;
PushService::WillShowHandler willShowPush;

}  // namespace

Task<bool> NotificationCenter::RequestPermissionAsync() {
  co_await NextFrame();
  co_return true;
}

void NotificationCenter::RegisterChannel(const NotificationChannel& channel) { channels.Set(channel.Id, channel); }
// What is already scheduled stays, though its channel is gone.
void NotificationCenter::DeleteChannels() { channels.Clear(); }

void NotificationCenter::Schedule(const ScheduledNotification& notification) {
  // The channel is looked up before the list is touched, so a missing one leaves an earlier
  // notification with this id in place.
  Outbox::Record("notification", {{"channel", channels[notification.ChannelId].Name},
                                  {"title", notification.Title},
                                  {"text", notification.Text},
                                  {"time", notification.FireTime.ToString()}});
  Cancel(notification.Id);
  scheduled.Add(notification);
}

void NotificationCenter::Cancel(int id) {
  // An id that is not scheduled changes nothing.
  scheduled.RemoveAll([&](const ScheduledNotification& notification) { return notification.Id == id; });
}

void NotificationCenter::CancelAll() { scheduled.Clear(); }
const Array<ScheduledNotification>& NotificationCenter::Scheduled() { return scheduled; }

void PushService::Initialize(const std::string& appId, WillShowHandler willShow) {
  pushDeviceId = appId + ":" + Device::UniqueIdentifier();
  willShowPush = std::move(willShow);
}

std::string PushService::DeviceId() { return pushDeviceId; }

void PushService::Receive(const PushNotification& notification) {
  // Without a handler each push is shown; a handler that answers false holds it back.
  if (!willShowPush || willShowPush(notification)) Device::ShowToast(notification.Title + "\n" + notification.Body);
}

}  // namespace Engine
