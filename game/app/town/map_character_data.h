#pragma once

#include "game/masters/map/map_master.h"
#include "game/masters/map/map_mob_master.h"
#include "game/ui/navigation/map_object.h"

namespace Game {

/// A character of a scene; a named character who is only an extra; a passer-by.
ENUM(MapCharacterType, int, Normal, Fixed, Mob);

/// Someone who stands on a map.
class MapCharacterData : public IMapObjectData {
 public:
  /// The event's character at `index`.
  MapCharacterData(const Ref<MapEventMaster>& event, const Ref<MapSpotMaster>& spot, int index, bool isNew);
  explicit MapCharacterData(const Ref<MapMobMaster>& mob);

  int MapId() const override { return _map->Id; }
  Vector2 Position() const override { return _position; }
  float CharacterScale() const override { return _map->CharacterScale; }
  bool IsNew() const override { return _isNew; }
  bool IsNormalCharacter() const { return CharacterType == MapCharacterType::Normal; }
  void SetRead() { _isNew = false; }

  /// None for a passer-by.
  Ref<CharacterMaster> Master;
  /// One of these two is set.
  Ref<MapEventMaster> Event;
  Ref<MapMobMaster> MobMaster;
  MapCharacterType CharacterType = MapCharacterType::Normal;
  int SpotId = 0;
  int MotionId = 0;
  int SkinId = 0;
  bool IsOpposite = false;

 private:
  Ref<MapMaster> _map;
  Vector2 _position;
  bool _isNew = false;
};

/// An area as a symbol on the town's overview.
class AreaMapSymbolData : public IMapObjectData {
 public:
  AreaMapSymbolData(Ref<MapMaster> master, Array<Ref<MapCharacterData>> characters)
      : Master(std::move(master)), Characters(std::move(characters)) {}

  int MapId() const override { return Master->Id; }
  Vector2 Position() const override { return Master->Position(); }
  float CharacterScale() const override { return 1; }
  bool IsNew() const override {
    return Characters.Any([](const auto& who) { return who->IsNew(); });
  }

  const Ref<MapMaster> Master;
  const Array<Ref<MapCharacterData>> Characters;
};

}  // namespace Game
