/*
 * Builds a figure on the map from a scene's row or from an extra's row. The skin is picked during
 * construction, so a summer term that starts or ends later shows only on figures built after that.
 */
#include "game/app/town/map_character_data.h"

#include "game/masters/characters/cloth_master.h"

namespace Game {

namespace {

bool IsSummer() {
  return SummerClothMaster::Any([](const auto& row) { return row->IsValidTerm(); });
}

}  // namespace

// `index` picks the same slot from the event's parallel columns and from the spot's positions, so
// it must be in range for all of them.
MapCharacterData::MapCharacterData(const Ref<MapEventMaster>& event, const Ref<MapSpotMaster>& spot, int index,
                                   bool isNew)
    : Master(event->Characters()[index]),
      Event(event),
      SpotId(spot->SpotId),
      MotionId(event->Motions[index]),
      SkinId((IsSummer() ? event->SummerSkins : event->Skins)[index]),
      IsOpposite(event->Directions[index] == 1),
      _map(spot->Map()),
      _position(spot->Positions()[index]),
      _isNew(isNew) {}

// The type is derived from `Master`, which is declared earlier and therefore already set. `SpotId`
// stays 0 and the figure is never new.
MapCharacterData::MapCharacterData(const Ref<MapMobMaster>& mob)
    : Master(CharacterMaster::GetOrDefault(mob->CharacterId)),
      MobMaster(mob),
      CharacterType(Master ? MapCharacterType::Fixed : MapCharacterType::Mob),
      MotionId(mob->Motion),
      SkinId(IsSummer() ? mob->SummerSkin : mob->Skin),
      IsOpposite(mob->Direction == 1),
      _map(mob->Map()),
      _position(mob->Position()) {}

}  // namespace Game
