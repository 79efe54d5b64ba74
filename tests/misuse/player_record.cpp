// The record is changed only by the named updates of `Player`, so each of these must fail to compile.
#include "game/app/player.h"
#include "game/app/player_profile.h"
#include "game/app/player_songs.h"

using namespace Game;

void Change() {
#if defined(RECORD_FIELD)
  Player::Data()->MainDeckId = 2;
#elif defined(RECORD_INVENTORY)
  Player::Data()->Cards().Clear();
#elif defined(PROFILE)
  Player::Profile().Get()->Nickname = "ミオ";
#elif defined(TOPIC)
  Player::Songs().ClearInfos().Set(1, nullptr);
#endif
}
