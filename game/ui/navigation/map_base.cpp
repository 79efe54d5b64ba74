/*
 * Loads a map, fills it with characters and fixed objects, and moves the view over it.
 * ShowMapAsync starts all parts together, waits for them, then sorts the objects and resets the
 * zoom. The current map id ties these steps together: it is set before loading, so work that
 * finishes late can tell that another map has been asked for. Camera moves go through one tween,
 * which a drag, a zoom or a push on a character stops.
 */
#include "game/ui/navigation/map_base.h"

#include "engine/ui/scroll_rect.h"
#include "game/ui/navigation/zoom_detector.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/extensions/transform_extensions.h"

namespace Game {

REGISTER(MapViewBase, _mapObjectBase, _mapBackImage, _mapScrollView, _mapZoomDetector, _objectRect, _resizeRects,
         _defaultMapPivot, _sortObjectOrderIntervalSeconds);

namespace {

// Objects are marked for the top layer by name alone, so renaming one in an asset can change its
// order.
bool IsTopMost(const GameObject& object) {
  const auto isInName = [&](const char* word) { return object.Name().find(word) != std::string::npos; };
  return isInName("TopMost") || isInName("MostTop") || isInName("MapMovieObject");
}

}  // namespace

Tween MoveMapTo(const Ref<Object>& owner, const Ref<ScrollRect>& view, Vector2 fromPivot, Vector2 position,
                float seconds, float delay) {
  const auto content = view->Content();
  // The position is an offset from the present pivot in the content's own units: on content of
  // 2000 by 1000 with its pivot at (0.5, 0.5), (200, 100) leads to (0.6, 0.6).
  const Vector2 target = content->Pivot() + position / content->Size();
  // The content hangs from the middle of the view, so its pivot is the point that is shown there.
  const auto look = [view, content, fromPivot, target](float progress) {
    view->StopMovement();
    content->SetPivot(Lerp(fromPivot, target, progress));
    content->SetAnchoredPosition({});
  };
  // Applied at once, so that the view already stands at the start during the delay. Without a
  // duration it goes straight to the target, and the delay has no effect.
  look(seconds > 0 ? 0 : 1);
  if (seconds <= 0) return {};
  return Tween::Value(owner, 0, 1, seconds, look).SetDelay(delay).SetEase(Ease::OutQuint);
}

void SortMapObjects(const Ref<RectTransform>& objectRect) {
  const auto& objects = objectRect->GetGameObject()->Children();
  const auto sorted = objects.OrderBy([](const Ref<GameObject>& object) {
    const RectTransform& rect = *object->GetRectTransform();
    // Top layer objects sort last because false comes before true. Among the others a lower place
    // comes later: with a height of 100, y = 50 gives 50 and y = -20 gives 120.
    return std::pair(IsTopMost(*object), rect.Height() - rect.LocalPosition().y);
  });
  if (sorted == objects) return;
  // Sending each object to the end in turn leaves the siblings in sorted order.
  for (const auto& object : sorted) object->SetAsLastSibling();
}

void MapViewBase::MoveTo(Vector2 position, float seconds, float delay) {
  // Two running moves would both set the pivot, so the earlier one ends first.
  _move.Kill();
  _move = MoveMapTo(this, _mapScrollView, _defaultMapPivot, position, seconds, delay);
}

void MapViewBase::ZoomTo(float rate, float seconds, float delay) { _mapZoomDetector->ZoomTo(rate, seconds, delay); }

void MapViewBase::ResetZoom() {
  _move.Kill();
  _mapZoomDetector->ResetZoom();
}

void MapViewBase::UpdateNewBadge() {
  for (const auto& character : _mapObjects) character->UpdateNewBadge();
}

void MapViewBase::Awake() {
  _mapScrollView->OnDragged().AsUnit().Merge(_mapZoomDetector->OnStartZoom()).Subscribe(this, [this] { _move.Kill(); });
}

void MapViewBase::Update() {
  _timeElapsed += Time::DeltaTime();
  // Objects can move while the map is shown, so the order is renewed at intervals instead of on
  // every frame.
  if (_timeElapsed < _sortObjectOrderIntervalSeconds) return;
  _timeElapsed = 0;
  SortObjectOrder();
}

Task<> MapViewBase::ShowMapAsync(Array<Ref<IMapObjectData>> characters, Array<Ref<IMapObjectData>> fixedObjects,
                                 int mapId) {
  // Asking for the current map again returns at once, even while it is still loading.
  if (std::exchange(_currentMapId, mapId) == mapId) co_return;
  // A template that sits in the scene is hidden so that only its copies show; one without a parent
  // is left alone.
  if (_mapObjectBase->GetGameObject()->Parent()) _mapObjectBase->SetActive(false);
  _objectRect->GetGameObject()->DestroyChildren();
  _mapObjects.Clear();

  Array<Task<>> parts;
  for (const auto& data : fixedObjects) {
    if (const auto fixed = data.As<MapStaticObjectData>()) parts.Add(CreateFixedObjectAsync(fixed));
  }
  for (const auto& data : characters) parts.Add(CreateCharacterAsync(data));
  parts.Add(DrawMapAssetAsync(mapId));
  // Settled holds back a failure until every part has ended, which leaves time to put the id back.
  const auto drawn = co_await WhenAll(parts).Settled();
  // So that the same map can be tried again.
  if (!drawn.IsSucceeded() && _currentMapId == mapId) _currentMapId = -1;
  drawn.Result();
  SortObjectOrder();
  ResetZoom();
}

Task<Ref<GameObject>> MapViewBase::LoadMapAssetAsync(std::string name) {
  return AssetBundleAssetLoader::Instance->LoadAsync<GameObject>(std::move(name));
}

Task<> MapViewBase::DrawMapAssetAsync(int mapId) {
  // Pads to two digits, so map 7 is "map07".
  const std::string name = Format("map{0:00}", mapId);
  const auto asset = co_await LoadMapAssetAsync(name);
  if (!asset) throw Error("There is no map asset " + name);
  // Another map may have been requested during the load, and this one must not draw over it.
  if (_currentMapId != mapId) co_return;

  _mapBackImage->SetSprite(asset->GetComponent<Image>()->GetSprite());
  _mapBackImage->SetEnabled(true);
  for (const auto& rect : _resizeRects) rect->SetSize(asset->GetRectTransform()->Size());
  SetAnchoredPositionY(_objectRect, -_objectRect->Height());
  for (const auto& decoration : asset->Children()) Instantiate(decoration, _objectRect);
}

Task<> MapViewBase::CreateCharacterAsync(Ref<IMapObjectData> data) {
  const auto character = _mapObjects.Add(Instantiate(_mapObjectBase, _objectRect));
  character->OnPush().Subscribe(this, [this, data] {
    // Both movements stop before the push is published, so that a move or zoom started by a
    // listener is not cancelled.
    _move.Kill();
    _mapZoomDetector->CancelZoomTo();
    _onPush.OnNext(data);
  });
  character->SetActive(true);
  co_await character->ShowAsync(data);
}

Task<> MapViewBase::CreateFixedObjectAsync(Ref<MapStaticObjectData> data) {
  // Fixed objects are not added to _mapObjects, so UpdateNewBadge passes them by.
  const auto object = Instantiate(data->LoadObjectBase(), _objectRect);
  object->SetActive(true);
  co_await object->GetComponent<MapObjectBase>()->ShowAsync(data);
}

void MapViewBase::SortObjectOrder() { SortMapObjects(_objectRect); }

}  // namespace Game
