#include "game/app/links/room_invitations.h"

#include <set>

#include "engine/async/waits.h"
#include "game/app/api_client.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/ui/popup/popup_root.h"
#include "shared/services/matching_service.h"

namespace Game {
namespace {

/// Between two looks, while the screen stays.
constexpr float CheckSeconds = 20;

std::set<std::string>& Offered() {
  static auto& offered = *new std::set<std::string>;
  return offered;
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
    if (!Offered().insert(invitation->Info->Key).second) continue;
    const auto link = New<DeepLinkData>();
    link->Target = DeepLinkTarget::PrivateRoom;
    link->Id = invitation->OwnerId;
    link->OptionalText = invitation->OwnerName;
    link->RoomKey = invitation->Info->Key;
    DeepLinkManager::Offer(link);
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
