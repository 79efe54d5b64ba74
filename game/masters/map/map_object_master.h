#pragma once

#include "engine/math/vector.h"
#include "game/masters/map/map_master.h"
#include "game/masters/master.h"
#include "shared/enums/map_enums.h"

namespace Game {

/// A place in an area that shows one object.
struct MapObjectSpotMaster : MasterBase<int, MapObjectSpotMaster> {
  int Id = 0;
  MASTER_REFERENCE(MapMaster, Map);
  int PositionX = 0;
  int PositionY = 0;
  MapObjectType ObjectType{};
  MASTER(MapObjectSpotMaster, (Id), Id, MapPrimaryKey, PositionX, PositionY, ObjectType);

  Vector2 Position() const { return Vector2(PositionX, PositionY); }
};

/// An object that may be drawn for a spot, with the buttons of its popup.
struct MapObjectMaster : MasterBase<int, MapObjectMaster>, ITermMaster<MapObjectMaster> {
  int Id = 0;
  MASTER_REFERENCE(MapObjectSpotMaster, Spot);
  NullableString FileName;
  int RandomWeight = 0;
  DateTime StartDate;
  DateTime EndDate;
  NullableString ButtonText1;
  NullableString ButtonHref1;
  NullableString ButtonText2;
  NullableString ButtonHref2;
  NullableString ButtonText3;
  NullableString ButtonHref3;
  MASTER(MapObjectMaster, (Id), Id, SpotPrimaryKey, FileName, RandomWeight, StartDate, EndDate, ButtonText1,
         ButtonHref1, ButtonText2, ButtonHref2, ButtonText3, ButtonHref3);

  /// A label and the link that it runs.
  struct ButtonInfo {
    std::string Text;
    std::string Href;
  };

  /// The buttons that have a label.
  Array<ButtonInfo> GetButtonInfos() const;
};

}  // namespace Game
