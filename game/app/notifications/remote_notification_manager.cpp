/*
 * Queues the push notifications that arrive while the app has focus and shows them as banners, one
 * at a time. Arrivals and resuming both start the display loop, which runs at most once at a time;
 * stopping lets the current banner finish and keeps the rest queued.
 */
#include "game/app/notifications/remote_notification_manager.h"

#include "engine/app/application.h"
#include "engine/scene/resources.h"
#include "game/app/notifications/push_notification_module.h"
#include "pumice/scene/scene_manager.h"

namespace Game {
namespace {

Array<PushNotification> notificationQueue;
bool isQueueStopped = false;
bool isDisplaying = false;

bool IsBannerDue() { return !isQueueStopped && notificationQueue.Any(); }

}  // namespace

void RemoteNotificationManager::Initialize() {
  PushService::Initialize(Resources::ConstantText("pushAppId"), &OnNotificationWillShow);
}

void RemoteNotificationManager::StopDisplayNotification() { isQueueStopped = true; }

void RemoteNotificationManager::ResumeDisplayNotification() {
  isQueueStopped = false;
  DisplayNotificationAsync().Forget();
}

bool RemoteNotificationManager::OnNotificationWillShow(const PushNotification& notification) {
  // Without focus the system shows the notification itself, and it never enters the queue.
  if (!Application::IsFocused()) return true;
  notificationQueue.Add(notification);
  DisplayNotificationAsync().Forget();
  return false;
}

Task<> RemoteNotificationManager::DisplayNotificationAsync() {
  // A loop already running will pick up the new entry, so a second one ends here.
  if (std::exchange(isDisplaying, true)) co_return;
  const Disposable displaying([] { isDisplaying = false; });
  // Looks again after the unloading: a banner that arrived meanwhile started no loop of its own,
  // and needs the module loaded anew.
  while (IsBannerDue()) {
    const auto module = co_await SceneManager::LoadModuleAsync<PushNotificationModule>(nullptr, false);
    while (IsBannerDue()) co_await module->ShowNotificationAsync(notificationQueue.RemoveAt(0));
    co_await SceneManager::UnloadModuleAsync(module);
  }
}

}  // namespace Game
