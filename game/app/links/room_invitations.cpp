#include "game/app/links/room_invitations.h"

#include <set>

#include "engine/async/waits.h"
#include "engine/serialization/record_definition.h"
#include "game/app/api_client.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/ui/popup/popup_root.h"
#include "pumice/save_data/save_data.h"
#include "shared/services/matching_service.h"

namespace Game {
namespace {

/// Between two looks, while the screen stays.
constexpr float CheckSeconds = 20;

/// Rooms whose invitations the player turned down, kept over a relaunch: the newest so many, as a room key is never
/// given again and a room that was turned down a while ago has long stopped waiting.
constexpr int DeclinedKept = 32;

std::set<std::string>& Offered() {
  static auto& offered = *new std::set<std::string>;
  return offered;
}

}  // namespace

/// The keys of the rooms whose invitations the player turned down, the newest last.
struct DeclinedRoomInvitationSaveData : SaveData<DeclinedRoomInvitationSaveData> {
  Array<std::string> RoomKeys;
  RECORD(DeclinedRoomInvitationSaveData, RoomKeys);
};
DEFINE_RECORD_AS(DeclinedRoomInvitationSaveData, "DeclinedRoomInvitationSaveData");

namespace {

void Decline(const std::string& roomKey) {
  const auto declined = DeclinedRoomInvitationSaveData::Cached();
  declined->RoomKeys.Add(roomKey);
  while (declined->RoomKeys.Count() > DeclinedKept) declined->RoomKeys.RemoveAt(0);
  declined->Save();
}

/// Whether links may lead the player away now. A player reading a popup, such as the question of the last invitation,
/// is left to it.
bool MayOffer() {
  return DeepLinkManager::Enabled() && !DeepLinkManager::IsWaiting() && !TutorialManager::IsTutorial() &&
         !PopupRoot::IsAnyOpen();
}

/// Asks once, if links may lead the player away now.
Task<> CheckAsync() {
  if (!MayOffer()) co_return;
  // Nobody asked for this look, so the player neither sees nor waits for it, and nobody is told when it fails.
  const auto invitations = co_await ApiClient::Create<IMatchingService>().GetPrivateRoomInvitationsAsync.Quietly()();
  if (!invitations) co_return;
  // The player's touches went on meanwhile, and may have opened a popup or begun to leave the screen.
  if (!MayOffer()) co_return;
  for (const auto& invitation : *invitations) {
    if (!invitation || !invitation->Info || invitation->Info->Key.empty()) continue;
    const std::string key = invitation->Info->Key;
    if (DeclinedRoomInvitationSaveData::Cached()->RoomKeys.Contains(key)) continue;
    if (!Offered().insert(key).second) continue;
    const auto link = New<DeepLinkData>();
    link->Target = DeepLinkTarget::PrivateRoom;
    link->Id = invitation->OwnerId;
    link->OptionalText = invitation->OwnerName;
    link->RoomKey = key;
    DeepLinkManager::Offer(link, [key] { Decline(key); });
    co_return;
  }
}

Task<> WatchAsync() {
  for (;;) {
    co_await WaitUntil([] { return DeepLinkManager::Enabled(); });
    co_await CheckAsync();
    co_await Delay(CheckSeconds);
  }
}

}  // namespace

void RoomInvitations::WatchWhile(const Ref<Object>& screen) {
  StartFlowOf(screen, [] { return WatchAsync(); }).Forget();
}

}  // namespace Game
