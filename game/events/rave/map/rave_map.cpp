#include "game/events/rave/map/rave_map.h"

#include "engine/ui/scroll_rect.h"
#include "game/ui/navigation/map_base.h"
#include "game/ui/navigation/zoom_detector.h"

namespace Game {

REGISTER(RaveMap, _mapObjectBase, _mapScrollView, _mapZoomDetector, _objectRect, _defaultMapPivot,
         _sortObjectOrderIntervalSeconds);

namespace {

/// The closest that centring on the pins comes.
constexpr float MostCentringZoom = 1.5f;
/// The room that centring leaves between the pins and each edge of the view, in the view's units.
constexpr float CentringRoom = 48;
/// The pins' smallest words are set at 24, and are drawn no smaller than 22, the least that reads, however far the map
/// is pinched out: below this zoom the pins stop shrinking with the map.
constexpr float LeastPinScale = 22.0f / 24;

/// The zoom at which pins `span` apart on the map, each `pin` wide, fill `room` of the view, the pins drawn no smaller
/// than the least that reads: where they would be, they take their width at that size and the map the rest.
float ZoomToFit(float room, float span, float pin) {
  const float zoom = room / (span + pin);
  if (zoom >= LeastPinScale || span <= 0) return zoom;
  return std::max(0.0f, room - pin * LeastPinScale) / span;
}

}  // namespace

void RaveMap::Awake() {
  _mapObjectBase->GetGameObject()->SetActive(false);
  _mapScrollView->OnDragged().AsUnit().Merge(_mapZoomDetector->OnStartZoom()).Subscribe(this, [this] {
    CancelMoveTo();
    _centredOn.reset();
  });
}

void RaveMap::LateUpdate() {
  // A view of another shape is fitted to the pins again, until the player has moved the map.
  if (_centredOn && _mapScrollView->Viewport()->Size() != _centredIn) {
    MoveAndZoomAllClubCenter(_centredOn->first, _centredOn->second, -1, 0);
  }
  // After the zoom detector has set this frame's zoom.
  const float zoom = _mapScrollView->Content()->LocalScale().x;
  const float scale = zoom > 0 ? std::max(1.0f, LeastPinScale / zoom) : 1.0f;
  for (const auto& pin : _mapObjects) pin->GetGameObject()->GetRectTransform()->SetLocalScale(scale);
}


void RaveMap::Update() {
  _timeElapsed += Time::DeltaTime();
  if (_timeElapsed < _sortObjectOrderIntervalSeconds) return;
  _timeElapsed = 0;
  SortMapObjects(_objectRect);
}

Task<> RaveMap::ShowAsync(Array<RaveMapClubData> clubDataArray) {
  for (const auto& pin : _mapObjects) pin->GetGameObject()->Destroy();
  _mapObjects.Clear();
  _centredOn.reset();
  co_await WhenAll(clubDataArray.Select([this](const RaveMapClubData& data) { return CreatePinAsync(data); }));
  SortMapObjects(_objectRect);
  ResetZoom();
}

Task<> RaveMap::CreatePinAsync(RaveMapClubData data) {
  const auto pin = _mapObjects.Add(Instantiate(_mapObjectBase, _objectRect));
  pin->OnClick().Subscribe(this, [this, data] {
    CancelMoveTo();
    _centredOn.reset();
    _mapZoomDetector->CancelZoomTo();
    _onPush.OnNext(data);
  });
  // Named by its turn, so that the open club's pin and the next one's are told apart when the map is looked at.
  pin->GetGameObject()->SetName(data.TurnDisplayType == 0 ? "NowClubPin" : "NextClubPin");
  pin->GetGameObject()->SetActive(true);
  pin->GetGameObject()->GetRectTransform()->SetAnchoredPosition(data.Position);
  co_await pin->ShowAsync(data);
}

void RaveMap::MoveAndZoomAllClubCenter(Vector2 minPosition, Vector2 maxPosition, float durationSeconds,
                                       float delaySeconds) {
  ResetZoom();
  const Vector2 pin = _mapObjectBase->GetGameObject()->GetRectTransform()->Size();
  const Vector2 screen = _mapScrollView->Viewport()->Size() - Vector2{CentringRoom, CentringRoom} * 2;
  const float zoom = std::min({ZoomToFit(screen.x, maxPosition.x - minPosition.x, pin.x),
                               ZoomToFit(screen.y, maxPosition.y - minPosition.y, pin.y), MostCentringZoom});
  ZoomTo(zoom, durationSeconds, delaySeconds);
  MoveTo((minPosition + maxPosition) * 0.5f, durationSeconds, delaySeconds);
  _centredOn = {minPosition, maxPosition};
  _centredIn = _mapScrollView->Viewport()->Size();
}

void RaveMap::MoveTo(Vector2 position, float durationSeconds, float delaySeconds) {
  _move.Kill();
  _move = MoveMapTo(this, _mapScrollView, _defaultMapPivot, position, durationSeconds, delaySeconds);
}

void RaveMap::ZoomTo(float zoomRate, float durationSeconds, float delaySeconds) {
  _mapZoomDetector->ZoomTo(zoomRate, durationSeconds, delaySeconds);
}

void RaveMap::ResetZoom() {
  CancelMoveTo();
  _mapZoomDetector->ResetZoom();
}

void RaveMap::CancelMoveTo() { _move.Kill(); }

void RaveMap::SetMovable(bool isMovable) {
  _mapScrollView->SetEnabled(isMovable);
  _mapZoomDetector->SetZoomEnabled(isMovable);
}

Ref<RaveMapClubObject> RaveMap::PinOf(int clubId) const {
  return _mapObjects.FirstOrDefault([clubId](const auto& pin) { return pin->Data().ClubId == clubId; });
}

}  // namespace Game
