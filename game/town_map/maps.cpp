/*
 * Adds to the shared map base what the area and the overview need once their objects exist:
 * effects, fades and the zoom switch for the first, the mark of the current area for the second.
 */
#include "game/town_map/maps.h"

#include "game/app/action_log.h"
#include "game/ui/navigation/zoom_detector.h"
#include "shared/services/system_service.h"

namespace Game {

REGISTER(NormalMap);
REGISTER(AreaMap);

Task<> NormalMap::ShowAsync(Array<Ref<MapCharacterData>> characters, Array<Ref<IMapObjectData>> fixedObjects,
                            int mapId) {
  co_await MapBase::ShowAsync(std::move(characters), std::move(fixedObjects), mapId);
  // Logged once the area is built, and not awaited, so the log does not hold up the display.
  ActionLog::SendAsync(ActionLogType::EnterNormalMap, mapId).Forget();
}

Task<> NormalMap::FadeCharactersAsync(float startValue, float endValue, float duration) {
  Array<Task<>> fades;
  for (const auto& figure : MapObjects()) fades.Add(figure->FadeAsync(startValue, endValue, duration));
  // The fades run side by side, so the whole takes one `duration` however many figures there are.
  co_await WhenAll(fades);
}

void NormalMap::PlayEffectInSpot(int spotId) {
  for (const auto& figure : MapObjects()) {
    // No early exit: several figures may share a spot, and all of them play the effect.
    if (figure->Data()->SpotId == spotId) figure->PlayEffect();
  }
}

void NormalMap::SetActiveZoom(bool isActive) { _mapZoomDetector->SetZoomEnabled(isActive); }

Task<> AreaMap::ShowAsync(Array<Ref<AreaMapSymbolData>> symbols, Array<Ref<IMapObjectData>> fixedObjects, int mapId,
                          int currentMapId) {
  co_await MapBase::ShowAsync(std::move(symbols), std::move(fixedObjects), mapId);
  for (const auto& symbol : MapObjects()) symbol->UpdateSpot(currentMapId);
}

}  // namespace Game
