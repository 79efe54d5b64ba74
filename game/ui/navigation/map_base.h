#pragma once

#include "engine/animation/tween.h"
#include "engine/reactive/subject.h"
#include "game/ui/navigation/map_object.h"

namespace Game {

class ZoomDetector;

/// Brings a point of a map's content, in its units from the corner where `ZoomDetector::ResetZoom` leaves the pivot,
/// to the middle of the view: at once, or over `seconds` after `delay` from `fromPivot`. Returns the tween that moves
/// it, empty for a move at once.
Tween MoveMapTo(const Ref<Object>& owner, const Ref<ScrollRect>& view, Vector2 fromPivot, Vector2 position,
                float seconds, float delay);
/// Orders a map's objects so that lower ones are drawn in front, and those named to be on top in front of all.
void SortMapObjects(const Ref<RectTransform>& objectRect);

/// The part of `MapBase` that does not depend on the characters' type.
///
/// A map's asset is a template named "map01" and so on in a bundle: an `<Image>` with the map's size and ground, whose
/// children are the decorations. Lower objects are drawn in front, and those named "TopMost" in front of all.
class MapViewBase : public Component {
  COMPONENT(MapViewBase, Component);

 public:
  /// After `ResetZoom`, brings a point of the map to the middle of the view. The player's next gesture stops it.
  void MoveTo(Vector2 position, float seconds, float delay = 0);
  void ZoomTo(float rate, float seconds, float delay = 0);
  void ResetZoom();
  void UpdateNewBadge();

 protected:
  void Awake() override;
  void Update() override;

  Task<> ShowMapAsync(Array<Ref<IMapObjectData>> characters, Array<Ref<IMapObjectData>> fixedObjects, int mapId);
  /// Empty when there is no such asset.
  virtual Task<Ref<GameObject>> LoadMapAssetAsync(std::string name);

  Ref<ZoomDetector> _mapZoomDetector;
  Ref<RectTransform> _objectRect;
  Array<Ref<MapObjectBase>> _mapObjects;
  Subject<Ref<IMapObjectData>> _onPush;

 private:
  Task<> DrawMapAssetAsync(int mapId);
  Task<> CreateCharacterAsync(Ref<IMapObjectData> data);
  Task<> CreateFixedObjectAsync(Ref<MapStaticObjectData> data);
  void SortObjectOrder();

  Ref<MapObjectBase> _mapObjectBase;
  Ref<Image> _mapBackImage;
  Ref<ScrollRect> _mapScrollView;
  Array<Ref<RectTransform>> _resizeRects;
  Vector2 _defaultMapPivot{0.5f, 0.5f};
  float _sortObjectOrderIntervalSeconds = 0.5f;

  int _currentMapId = -1;
  float _timeElapsed = 0;
  Tween _move;
};

/// A large picture that the player pans and zooms, with characters to tap on it. Its layout is `<MapView>`.
template <class TObject, class TData>
class MapBase : public MapViewBase {
  GENERIC_COMPONENT(MapBase, (MapViewBase));

 public:
  /// The map that is shown already stays as it is, whatever the records are.
  virtual Task<> ShowAsync(Array<Ref<TData>> characters, Array<Ref<IMapObjectData>> fixedObjects, int mapId) {
    return ShowMapAsync(characters, std::move(fixedObjects), mapId);
  }
  Observable<Ref<TData>> OnPush() const {
    return _onPush.Select([](const Ref<IMapObjectData>& data) { return data.Cast<TData>(); });
  }
  Array<Ref<TObject>> MapObjects() const {
    return _mapObjects.Select([](const Ref<MapObjectBase>& object) { return object.Cast<TObject>(); });
  }
};

}  // namespace Game
