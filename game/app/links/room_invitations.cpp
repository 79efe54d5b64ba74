#include "game/app/links/room_invitations.h"

#include <set>

#include "engine/async/waits.h"
#include "engine/rpc/rpc_exception.h"
#include "game/app/api_client.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/ui/popup/popup_root.h"
#include "shared/services/api_status_code.h"
#include "shared/services/matching_service.h"

namespace Game {
namespace {

/// Between two looks, while the screen stays.
constexpr float CheckSeconds = 20;

std::set<std::string>& Offered() {
  static auto& offered = *new std::set<std::string>;
  return offered;
}

/// Asks once, if links may lead the player away now.
Task<> CheckAsync() {
  // A player reading a popup, such as the question of the last invitation, is left to it.
  if (!DeepLinkManager::Enabled() || DeepLinkManager::IsWaiting() || TutorialManager::IsTutorial() ||
      PopupRoot::IsAnyOpen()) {
    co_return;
  }
  // Nobody asked for this look, so nobody is told when it fails.
  const auto asked = co_await ApiClient::Create<IMatchingService>().GetPrivateRoomInvitationsAsync.Handling(
      RpcStatus::Unavailable, RpcStatus::DeadlineExceeded, RpcStatus::DataLoss, RpcStatus::Internal, RpcStatus::Unknown,
      RpcStatus::ResourceExhausted, ToInt(ApiStatusCode::BadRequest), ToInt(ApiStatusCode::DataError))();
  if (asked.IsRefused()) co_return;
  for (const auto& invitation : *asked) {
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
