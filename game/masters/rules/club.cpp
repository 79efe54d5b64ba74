/*
 * Links club items to their master rows, which are looked up by Id once and kept, and filters a
 * club deck by item term.
 */
#include "shared/objects/club.h"

#include "game/masters/club/club_item_master.h"

namespace Shared {

using namespace Game;

Ref<ClubItem> ClubItem::CreatePerfectClubItem(int id, int effectIndex) {
  const auto item = New<ClubItem>();
  item->Id = id;
  item->Level = item->Master()->MaxLevel();
  // An index beyond the item's last effect is lowered to that one.
  item->EffectIndex = std::min(effectIndex, item->MaxEffectIndex());
  return item;
}

Ref<ClubItemMaster> ClubItem::Master() const {
  if (!_master) _master = ClubItemMaster::Get(Id);
  return _master;
}

Ref<ClubItemDetailMaster> ClubItem::GetDetail() const { return Master()->GetDetail(Level); }

bool ClubItem::HasNextLevel() const { return Master()->GetDetail(Level + 1) != nullptr; }

// Stores the filtered map back into ItemIds, so items out of term leave the deck itself, and
// returns a reference to that member.
const Map<int, int>& ClubDeck::ValidItemIds() {
  auto valid = Map<int, int>::Empty();
  for (const auto& [spotId, itemId] : ItemIds) {
    if (ClubItemMaster::Get(itemId)->IsValidTerm()) valid.Add(spotId, itemId);
  }
  return ItemIds = valid;
}

}  // namespace Shared
