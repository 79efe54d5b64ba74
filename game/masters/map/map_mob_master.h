#pragma once

#include "engine/math/vector.h"
#include "game/masters/map/map_master.h"
#include "game/masters/master.h"
#include "shared/enums/map_enums.h"

namespace Game {

/// A figure that stands or walks in an area outside any scene.
struct MapMobMaster : MasterBase<int, MapMobMaster>, ITermMaster<MapMobMaster> {
  int Id = 0;
  MASTER_REFERENCE(MapMaster, Map);
  int PositionX = 0;
  int PositionY = 0;
  int Motion = 0;
  int Direction = 0;  ///< 1 faces the other way.
  int Skin = 0;
  MobMovingPattern MovingPattern{};
  float MovingDuration = 0.0f;  ///< Seconds for one walk.
  float DelaySeconds = 0.0f;
  int WayPoint1X = 0;
  int WayPoint1Y = 0;
  int WayPoint2X = 0;
  int WayPoint2Y = 0;
  int WayPoint3X = 0;
  int WayPoint3Y = 0;
  int WayPoint4X = 0;
  int WayPoint4Y = 0;
  int WayPoint5X = 0;
  int WayPoint5Y = 0;
  int CharacterId = 0;  ///< 0 for a passer-by.
  DateTime StartDate;
  DateTime EndDate;
  int SummerSkin = 0;
  MASTER(MapMobMaster, (Id), Id, MapPrimaryKey, PositionX, PositionY, Motion, Direction, Skin, MovingPattern,
         MovingDuration, DelaySeconds, WayPoint1X, WayPoint1Y, WayPoint2X, WayPoint2Y, WayPoint3X, WayPoint3Y,
         WayPoint4X, WayPoint4Y, WayPoint5X, WayPoint5Y, CharacterId, StartDate, EndDate, SummerSkin);

  Vector2 Position() const { return Vector2(PositionX, PositionY); }
  /// The start, then the way points up to the first (0, 0).
  Array<Vector3> WayPoints() const;
  /// The names of the body, face and hair. They are drawn once, so a passer-by keeps its looks.
  Array<std::string> Parts() { return _parts.IsEmpty() ? GenerateMobParts() : _parts; }
  /// Draws new looks.
  Array<std::string> GenerateMobParts();

 private:
  Array<std::string> _parts;
};

/// One body that passers-by of a skin can have.
struct MobBodyVariantMaster : MasterBase<int, MobBodyVariantMaster> {
  int Id = 0;
  int Skin = 0;
  int SpineId = 0;
  MASTER(MobBodyVariantMaster, (Id), Id, Skin, SpineId);

  static Array<int> GetVariants(int skin);
};

}  // namespace Game
