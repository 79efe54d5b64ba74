#pragma once

#include "game/town_map/map_objects.h"
#include "game/ui/navigation/map_base.h"

namespace Game {

/// One area of the town, with its figures and objects.
class NormalMap : public MapBase<MapCharacterObject, MapCharacterData> {
  COMPONENT(NormalMap, MapBase);

 public:
  Task<> ShowAsync(Array<Ref<MapCharacterData>> characters, Array<Ref<IMapObjectData>> fixedObjects,
                   int mapId) override;
  /// Every figure at once.
  Task<> FadeCharactersAsync(float startValue, float endValue, float duration);
  void PlayEffectInSpot(int spotId);
  void SetActiveZoom(bool isActive);
};

/// The town's overview: a symbol for each open area.
class AreaMap : public MapBase<AreaMapSymbolObject, AreaMapSymbolData> {
  COMPONENT(AreaMap, MapBase);

 public:
  Task<> ShowAsync(Array<Ref<AreaMapSymbolData>> symbols, Array<Ref<IMapObjectData>> fixedObjects, int mapId,
                   int currentMapId);
};

}  // namespace Game
