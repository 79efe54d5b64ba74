#pragma once

#include "engine/math/vector.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/common/condition_master.h"
#include "game/masters/master.h"
#include "shared/enums/event_enums.h"
#include "shared/enums/map_enums.h"

namespace Game {

/// One area of the town. The row 0 stands for any area.
struct MapMaster : MasterBase<int, MapMaster>, ITermMaster<MapMaster>, IConditionalMaster<MapMaster> {
  int Id = 0;
  NullableString Name;
  int PositionX = 0;
  int PositionY = 0;
  MASTER_REFERENCES(ConditionMaster, Conditions);
  NullableString BGM;
  float CharacterScale = 0.0f;
  DateTime StartDate;
  DateTime EndDate;
  int ADVBackgroundId = 0;       ///< Shown behind the home screen while the area is current.
  bool ForceDefaultMap = false;  ///< The town opens on this area.
  int HideMapId = 0;             ///< The area that this one replaces while it is in use.
  MASTER(MapMaster, (Id), Id, Name, PositionX, PositionY, ConditionsPrimaryKey, BGM, CharacterScale, StartDate, EndDate,
         ADVBackgroundId, ForceDefaultMap, HideMapId);

  Vector2 Position() const { return Vector2(PositionX, PositionY); }
};

/// A place where the characters of a scene stand.
struct MapSpotMaster : MasterBase<std::tuple<int, int>, MapSpotMaster>, ITermMaster<MapSpotMaster> {
  MASTER_REFERENCE(MapMaster, Map);
  int SpotId = 0;
  int Position1X = 0;
  int Position1Y = 0;
  int Position2X = 0;
  int Position2Y = 0;
  int Position3X = 0;
  int Position3Y = 0;
  int Position4X = 0;
  int Position4Y = 0;
  int Position5X = 0;
  int Position5Y = 0;
  DateTime StartDate;
  DateTime EndDate;
  MASTER(MapSpotMaster, (MapPrimaryKey, SpotId), MapPrimaryKey, SpotId, Position1X, Position1Y, Position2X, Position2Y,
         Position3X, Position3Y, Position4X, Position4Y, Position5X, Position5Y, StartDate, EndDate);

  /// The standing positions, up to the first (0, 0).
  Array<Vector2> Positions() const;
};

/// A scene of characters that leads to the map episode of the same id. Lists go by character.
struct MapEventMaster : MasterBase<int, MapEventMaster> {
  int Id = 0;
  MASTER_REFERENCE(MapMaster, Map);
  MASTER_REFERENCES(CharacterMaster, Characters);
  Array<int> Motions;
  Array<int> Directions;  ///< 1 faces the other way.
  Array<int> Skins;
  MapEventType EventType{};
  Array<int> SummerSkins;
  MASTER(MapEventMaster, (Id), Id, MapPrimaryKey, CharactersPrimaryKey, Motions, Directions, Skins, EventType,
         SummerSkins);
};

}  // namespace Game
