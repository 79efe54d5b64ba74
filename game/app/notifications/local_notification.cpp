/*
 * Turns a kind of reminder and a delay into a notification scheduled on the device. The texts come
 * from a template with one entry for each kind, and a signed-in player's navigation card may
 * replace the message and the large icon. The constructor registers the channels that `Add` later
 * names, so both take the channel's id from the same entry.
 */
#include "game/app/notifications/local_notification.h"

#include "engine/device/notifications.h"
#include "engine/scene/resources.h"
#include "game/app/player.h"
#include "game/app/save_data/favorite_card_save_data.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/navigation_card_masters.h"
#include "game/masters/date_time_helper.h"

namespace Game {

REGISTER(LocalNotificationObjects, _notificationObject);

const Array<LocalNotificationObject>& LocalNotificationObjects::Notifications() {
  return Resources::TryLoad<LocalNotificationObjects>("LocalNotificationObjects")->_notificationObject;
}

// Falls back to the plain entry at each step that fails: nobody signed in, navigation cards
// switched off, a first candidate that is no navigation card, or no words for this kind.
LocalNotificationObject LocalNotification::GetOverwriteNotificationData(LocalNotificationKind kind) {
  // A copy, so the card's words written below never reach the shared template. The kind's number
  // is the index, so the template's order has to match the enum.
  LocalNotificationObject entry = LocalNotificationObjects::Notifications()[ToInt(kind)];
  if (!Player::IsSignedIn()) return entry;
  const auto favorites = FavoriteCardSaveData::Load();
  if (!favorites->EnableNavigationCard()) return entry;
  const Ref<Card> card = favorites->GetCandidateCards(true).First().Card;
  if (!card->IsNavigationCard()) return entry;

  // A row matches by the name of its category, which has to be spelt like the kind's own, such as
  // `VoltageMax`.
  const auto words = NavigationCardNotifyMaster::FirstOrDefault(
      [&](const auto& row) { return row->CardPrimaryKey == card->Id && ToString(row->Categories) == entry.Id(); });
  if (words) {
    entry.Message = words->Text;
    // The character's number is padded to three digits: 7 gives `spine_push_007`.
    entry.LargeIcon = Format("spine_push_{0:000}", words->Card()->CharacterPrimaryKey);
  }
  return entry;
}

AndroidLocalNotification::AndroidLocalNotification() {
  // Clears the channels registered by earlier runs, so that one whose entry has left the template
  // does not linger.
  NotificationCenter::DeleteChannels();
  for (const auto& entry : LocalNotificationObjects::Notifications()) {
    NotificationCenter::RegisterChannel({entry.Id(), entry.ChannelName, entry.ChannelDescription});
  }
}

Task<> AndroidLocalNotification::RequestNotificationPermissionAsync() {
  return NotificationCenter::RequestPermissionAsync();
}

void AndroidLocalNotification::Add(LocalNotificationKind kind, int seconds) {
  const auto entry = GetOverwriteNotificationData(kind);
  // The kind's number is the notification's id, which is how `Remove` finds it again; this holds
  // while each entry's `Kind` agrees with its place in the template.
  NotificationCenter::Schedule({.Id = entry.IntId(),
                                .ChannelId = entry.Id(),
                                .Title = entry.Title,
                                .Text = entry.Message,
                                .SmallIcon = entry.SmallIcon,
                                .LargeIcon = entry.LargeIcon,
                                .FireTime = DateTimeHelper::Now().AddSeconds(seconds)});
}

void AndroidLocalNotification::Remove(LocalNotificationKind kind) { NotificationCenter::Cancel(ToInt(kind)); }

void AndroidLocalNotification::RemoveAll() { NotificationCenter::CancelAll(); }

}  // namespace Game
