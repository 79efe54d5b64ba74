/*
 * Picks the rooms outside raids and derives a room's title from its live type and its banner path
 * from its id.
 */
#include "game/masters/live/multi_room_master.h"

#include "engine/core/format.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

Array<Ref<MultiRoomMaster>> MultiRoomMaster::GetNormalRoomList() {
  return Where([](const auto& room) { return !room->IsRaidRoom; });
}

std::string MultiRoomMaster::GetMultiRoomTitle(LiveType liveType) {
  // Any type other than Single and Medley gets the battle title, so a new live type needs its own
  // line here.
  if (liveType == LiveType::Single) return GameText::MultiLive;
  if (liveType == LiveType::Medley) return GameText::MultiMedleyLive;
  return GameText::BattleLive;
}

std::string MultiRoomMaster::GetTexturePath() const {
  return Format("ondemand/multi_room_banner/multi_room_banner_{0:00}.png", Id);
}

}  // namespace Game
