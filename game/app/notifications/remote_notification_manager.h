#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace Engine {
struct PushNotification;
}

namespace Game {

/// Shows the push notifications that arrive while the player is in the app as banners, one after another.
class RemoteNotificationManager {
 public:
  static void Initialize();
  /// Banners wait from the preparation of a live until its results are over.
  static void StopDisplayNotification();
  static void ResumeDisplayNotification();

 private:
  /// Whether the system should show it.
  static bool OnNotificationWillShow(const PushNotification& notification);
  static Task<> DisplayNotificationAsync();
};

}  // namespace Game
