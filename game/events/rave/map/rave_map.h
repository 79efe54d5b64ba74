#pragma once

#include <optional>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/reactive/subject.h"
#include "game/events/rave/lounge/rave_lounge_views.h"
#include "game/prelude.h"

namespace Game {

class ZoomDetector;

/// The club map: a picture that the player pans and pinches, with a pin for the club open now and the club next.
class RaveMap : public Component {
  COMPONENT(RaveMap, Component);

 public:
  /// The pins, made anew, at their clubs' places; the map then shows all of it.
  Task<> ShowAsync(Array<RaveMapClubData> clubDataArray);
  Observable<RaveMapClubData> OnPush() const { return _onPush; }

  /// Centres the map on the pins between the two corners, as close as they and a pin's size allow, and no closer
  /// than the most zoom; it does so again when the view changes shape, until the player moves the map.
  void MoveAndZoomAllClubCenter(Vector2 minPosition, Vector2 maxPosition, float durationSeconds, float delaySeconds);
  void MoveTo(Vector2 position, float durationSeconds, float delaySeconds);
  void ZoomTo(float zoomRate, float durationSeconds, float delaySeconds);
  void ResetZoom();
  void CancelMoveTo();
  /// Switches the player's panning and pinching on or off.
  void SetMovable(bool isMovable);
  /// The pin of a club, if it stands.
  Ref<RaveMapClubObject> PinOf(int clubId) const;

 private:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  Task<> CreatePinAsync(RaveMapClubData data);

  Ref<RaveMapClubObject> _mapObjectBase;
  Ref<ScrollRect> _mapScrollView;
  Ref<ZoomDetector> _mapZoomDetector;
  Ref<RectTransform> _objectRect;
  Array<Ref<RaveMapClubObject>> _mapObjects;
  Tween _move;
  Subject<RaveMapClubData> _onPush;
  Vector2 _defaultMapPivot{0.5f, 0.5f};
  float _sortObjectOrderIntervalSeconds = 0.5f;
  float _timeElapsed = 0;
  /// The corners that the map was last fitted to, while the player has not moved it since.
  std::optional<std::pair<Vector2, Vector2>> _centredOn;
  /// The size of the view when it was fitted.
  Vector2 _centredIn;
};

}  // namespace Game
