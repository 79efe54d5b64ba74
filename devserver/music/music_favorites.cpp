/*
 * Sets which of the caller's favourite decks hold a song, and renames a deck, both directly in the
 * user record.
 */
#include "devserver/accounts/player_text.h"
#include "devserver/frame/handlers.h"
#include "game/masters/music/music_master.h"
#include "shared/services/music_service.h"

namespace DevServer {

HANDLE(IMusicService, SetMusicFavoriteStatusAsync, int musicId, Array<bool> statuses) {
  const auto& decks = call.Me().User()->MusicFavoriteDecks;
  Require(MusicMaster::ContainsKey(musicId) && statuses.Count() == decks.Count());
  for (const auto& [deckId, deck] : decks) {
    // The song is taken out first even if it is to stay, so that sending the same status twice
    // does not list it twice.
    deck->MusicIds.Remove(musicId);
    if (statuses[deckId]) deck->MusicIds.Add(musicId);
  }
}

HANDLE(IMusicService, SetMusicFavoriteDeckNameAsync, int deckId, NullableString name) {
  const auto& decks = call.Me().User()->MusicFavoriteDecks;
  Require(decks.ContainsKey(deckId));
  RequireLength(name, CommonValueType::MusicFavoriteDeckNameMaxLength);
  decks[deckId]->Name = name;
}

}  // namespace DevServer
