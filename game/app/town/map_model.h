#pragma once

#include "game/app/town/map_character_data.h"

namespace Game {

/// What the town shows: who stands where, which objects appear, and which area opens first. It is drawn by lot on first
/// use, and stays until someone who has changed its premises deletes it.
class MapModel : public RefCounted {
 public:
  static constexpr int BirthdayCafeMapId = 61;
  /// In an event's row: whichever area has room.
  static constexpr int AnyMapId = 0;

  static Ref<MapModel> Instance();
  static void DeleteInstance();
  MapModel();

  bool HasNew() const {
    return _characterDataArray.Any([](const auto& who) { return who->IsNew(); });
  }
  /// The scenes that have not been read.
  int NewCount() const {
    return _characterDataArray.Count([](const auto& who) { return who->IsNew(); });
  }
  bool NeedsForceBirthdayMap() const;
  bool NeedsForceDefaultMap() const {
    return _mapMasters.Any([](const auto& map) { return map->ForceDefaultMap; });
  }
  /// Whether the town should open in place of home.
  bool HasForceDisplayMap() const { return NeedsForceBirthdayMap() || NeedsForceDefaultMap(); }
  /// Whether something has begun or ended since it was made.
  bool NeedsUpdateMap() const;

  // Of the current area.
  Array<Ref<MapCharacterData>> GetAllCharacterData() const;
  Array<Ref<MapCharacterData>> GetNormalCharacterData() const { return StoryCharactersOn(CurrentMapId); }
  Array<Ref<IMapObjectData>> GetObjectData() const;
  void SetReadInSpot(int spotId);

  Array<Ref<AreaMapSymbolData>> GetSymbolData() const;
  /// Also aims `StartAxis` at the area's first unread scene, or else its first.
  void ChangeMapId(int id);
  /// Works out again which areas are open, and nothing else.
  void CreateMasterCache();

  /// No row has this id when no area is open.
  int CurrentMapId = -1;
  /// Where the view is centred when the area opens.
  Vector2 StartAxis;

 private:
  bool IsSelected(int mapId) const;
  Array<Ref<MapCharacterData>> StoryCharactersOn(int mapId) const;
  void CreateCharacterDataArray();
  void PlaceEvent(const Ref<MapEventMaster>& event, Array<Ref<MapSpotMaster>>& freeSpots);
  void CreateObjectDataArray();
  void ChooseStartMap();
  void SetNextUpdateDate();

  Array<Ref<MapMaster>> _mapMasters;
  /// The scenes' characters, then the extras.
  Array<Ref<MapCharacterData>> _characterDataArray;
  Array<Ref<IMapObjectData>> _objectDataArray;
  DateTime _nextUpdateDate = DateTime::MaxValue();
  /// A town drawn before the beginner tutorial ended is drawn again after it, as the close of the tutorial asks.
  bool _isDrawnAfterBeginning = false;
};

}  // namespace Game
