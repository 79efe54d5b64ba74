#include "game/app/save_data/music_shop_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/app/player_songs.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"

namespace Game {

DEFINE_RECORD_AS(MusicShopSaveData, "MusicShopSaveData");

bool MusicShopSaveData::AnyUnchecked() const {
  // Songs can be played before they are bought, so what the player has is the inventory's.
  const auto& owned = Player::Songs().Musics();
  return MusicMaster::Any([&](const Ref<MusicMaster>& music) {
    return music->Category != MusicCategory::Original && !music->IsLesson() && MusicRules::CanShow(*music) &&
           !MusicRules::HasUnlockInfo(*music) && !CheckedIds.Contains(music->Id) && !owned.Contains(music->Id);
  });
}

void MusicShopSaveData::MarkAsChecked(int musicId) {
  // Behind the frame: a disk that refuses it only shows the song as new again.
  if (CheckedIds.Add(musicId)) SaveSoon();
}

}  // namespace Game
