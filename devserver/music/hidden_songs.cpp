#include "devserver/frame/handlers.h"
#include "game/masters/music/music_master.h"
#include "shared/services/music_service.h"

namespace DevServer {
namespace {

/// The medley that the cafe's staff answer with their own song.
const Array<int> SecretOrder = {5, 4, 3, 2};

}  // namespace

HANDLE(IMusicService, GetHiddenMusicAsync, Array<int> musicIds) {
  call.Me();
  const auto song = MusicMaster::FirstOrDefault([](const auto& music) { return music->IsHidden; });
  if (!song || musicIds != SecretOrder) return nullptr;
  const auto hidden = New<HiddenMusicInfo>();
  hidden->Id = song->Id;
  hidden->Message = Format("閉店後の喫茶ニードルから、音が聴こえてくる……\n「{0}」をプレイできます！", song->Name);
  return hidden;
}

}  // namespace DevServer
