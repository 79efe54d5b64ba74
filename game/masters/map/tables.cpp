/*
 * Defines the tables for the map, mob, object and birthday rows. The accessors after a row's name
 * are its references to other tables; `MapEventMaster` has two, to its area and to its characters.
 * They must match the references declared in the row.
 */
#include "game/masters/map/birthday_masters.h"
#include "game/masters/map/map_master.h"
#include "game/masters/map/map_mob_master.h"
#include "game/masters/map/map_object_master.h"
#include "pumice/asset_management/master_definition.h"

namespace Game {

DEFINE_MASTER(MapMaster, &Row::Conditions);
DEFINE_MASTER(MapSpotMaster, &Row::Map);
DEFINE_MASTER(MapEventMaster, &Row::Map, &Row::Characters);
DEFINE_MASTER(MapMobMaster, &Row::Map);
DEFINE_MASTER(MobBodyVariantMaster);
DEFINE_MASTER(MapObjectSpotMaster, &Row::Map);
DEFINE_MASTER(MapObjectMaster, &Row::Spot);
DEFINE_MASTER(MapBirthdayHallMaster, &Row::Character);
DEFINE_MASTER(MapBirthdayFlowerMaster, &Row::Character);

}  // namespace Game
