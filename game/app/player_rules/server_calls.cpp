// The operations of shared records and master rows that call the server.

#include "game/app/api_client.h"
#include "game/masters/music/music_master.h"
#include "shared/objects/action_codes.h"
#include "shared/services/championship_service.h"
#include "shared/services/music_service.h"
#include "shared/services/system_service.h"

namespace Game {
namespace {

// Takes the id by value, so the request does not depend on the music row while it waits.
Task<std::uint64_t> RequestKeyAsync(int musicId) {
  co_return (co_await ApiClient::Create<IMusicService>().GetMusicInfoAsync(musicId)).GetKey();
}

}  // namespace

// Hands over a function instead of a started request, so ShareKeyRequestAsync decides whether a
// call to the server is made. The id is captured, not `this`.
Task<std::uint64_t> MusicMaster::GetEncryptKeyAsync(CancellationToken token) const {
  return ShareKeyRequestAsync([musicId = Id] { return RequestKeyAsync(musicId); }, token);
}

}  // namespace Game

namespace Shared {

using Game::ApiClient;

// Opens a channel to the room server named in this record, not the one that ApiClient::Create
// would use.
Task<> SyncServerInfo::WaitAsync() { return WaitAsync(ApiClient::CreateChannel(RoomServerUrl, false)); }

Task<> TutorialActionId::SendTutorialActionAsync(TutorialActionType actionType, int property) {
  // Create folds the action type and its property into the single code that the log takes.
  return ApiClient::Create<ISystemService>().SendActionLogAsync(ActionLogType::TutorialActions,
                                                                Create(actionType, property));
}

}  // namespace Shared
