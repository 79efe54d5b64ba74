/*
 * Answers a song's key information from the content module, once the id is known to the music
 * master.
 */
#include "content/music/song_keys.h"
#include "devserver/frame/handlers.h"
#include "game/masters/music/music_master.h"
#include "shared/services/music_service.h"

namespace DevServer {

HANDLE(IMusicService, GetMusicInfoAsync, int musicId) {
  call.Me();
  Require(MusicMaster::ContainsKey(musicId));
  return Content::SongKeyInfo(musicId);
}

}  // namespace DevServer
