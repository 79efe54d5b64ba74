/*
 * Names the sound cue of a card's voice line and lists a card's lines, without filtering by
 * category or date.
 */
#include "game/masters/cards/navigation_card_masters.h"

#include "engine/core/format.h"
#include "shared/objects/card.h"

namespace Game {

std::string NavigationCardVoiceMaster::CueName() const {
  return Format("nv_chat_{0:D6}_{1:D3}", Id, Card()->Character()->CharacterId());
}

Array<Ref<NavigationCardVoiceMaster>> NavigationCardVoiceMaster::GetList(const Ref<Shared::Card>& card) {
  return Where([&](const auto& voice) { return voice->CardPrimaryKey == card->Id; });
}

}  // namespace Game
