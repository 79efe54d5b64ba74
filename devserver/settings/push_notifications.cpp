/*
 * Stores the types of push notification that a player has switched off, and answers with that
 * list.
 */
#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"
#include "shared/services/user_service.h"

namespace DevServer {
namespace {

/// The push notifications that a player has switched off.
struct PushNotificationConfig : RefCounted {
  Array<PushNotificationType> Disabled;
  RECORD(PushNotificationConfig, Disabled);
};
DEFINE_RECORD(PushNotificationConfig);

}  // namespace

HANDLE(IUserService, GetPushNotificationConfigAsync) { return call.Me().Get<PushNotificationConfig>()->Disabled; }

HANDLE(IUserService, SetPushNotificationConfigAsync, Array<PushNotificationType> disabledTypes) {
  // Starting from the enum's own values drops undefined ones and repeats, and keeps the enum's
  // order whatever order was sent.
  call.Me().Get<PushNotificationConfig>()->Disabled = EnumValues<PushNotificationType>().Intersect(disabledTypes);
}

}  // namespace DevServer
