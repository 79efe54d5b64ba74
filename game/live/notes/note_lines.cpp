/*
 * Draws what links notes or crosses the lanes: the band along a chain, the bar between
 * simultaneous notes and the measure line. They hold their notes or clock weakly and work out
 * their shape in `LateUpdate` from the current positions or times. The band and the bar destroy
 * themselves when a note they hang on is gone, while the measure line only switches itself off and
 * can be woken again after a rewind.
 */
#include "game/live/notes/note_lines.h"

#include "engine/async/time.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/app/settings/option.h"
#include "game/live/live_config.h"
#include "game/live/notes/live_lane_view.h"

namespace Game {
namespace {

constexpr float HalfWidthPerNoteSize = 0.8f;
constexpr float SimpleModeBarLength = 1.4f;

void Fade(Renderer& renderer, float visibility) {
  renderer.SetEnabled(visibility > 0);
  renderer.SetTint(Color::White.WithAlpha(visibility));
}

}  // namespace

REGISTER(NoteLine, _renderer, _picture, _height, _animationTime, _animationNum);
REGISTER(DoubleLine, _body);
REGISTER(BarLine, _body);

void NoteLine::Prepare(const Ref<Note>& headNote, const Ref<Transform>& tail) {
  _headNote = headNote;
  _tail = tail;
  _picture->SetRepeats(true);
  SetActive(false);
}

void NoteLine::LateUpdate() {
  const auto head = _headNote.Lock();
  const auto tail = _tail.Lock();
  // A cut chain ends here too: once `Next` is cleared, the head has nothing to draw towards.
  if (!IsAlive(head) || !IsAlive(tail) || head->GetGameObject()->IsDoomed() || !head->Next) {
    DestroyObject();
    return;
  }
  Draw(head->GetTransform()->LocalPosition().XY(), tail->LocalPosition().XY(),
       head->GetColor().WithAlpha(Option::Current()->LongLineAlpha));
  Flicker();
}

void NoteLine::Draw(Vector2 head, Vector2 tail, Color color) {
  const float end = LiveLaneView::VisibleLength();
  const bool isVisible = std::min(head.y, tail.y) < end;
  _renderer->SetEnabled(isVisible);
  if (!isVisible) return;

  // After a reverse the tail can be the nearer end.
  const auto [nearEnd, farEnd] = head.y <= tail.y ? std::pair(head, tail) : std::pair(tail, head);
  const float halfWidth = Option::Current()->NoteSize * HalfWidthPerNoteSize;
  // `side` is 1 or -1 for the two edges. With index 2 of 4 rows, they take 0.75 and 0.5 across the
  // picture. Lengthwise the picture is anchored to the tail, so it moves with the tail while the
  // head is held.
  const auto edge = [&](float y, float side) {
    const float x = Lerp(nearEnd.x, farEnd.x, InverseLerp(nearEnd.y, farEnd.y, y));
    const float row = static_cast<float>(_animationIndex) + (side + 1) / 2;
    return Vertex{.Position = {x + side * halfWidth, y, 0},
                  .Color = ToColor32(color.WithAlpha(color.a * LiveLaneView::VisibilityAt(y))),
                  .Uv = {_offset + (y - tail.y) / _height, row / static_cast<float>(_animationNum)}};
  };

  Mesh& mesh = _renderer->Rebuild();
  mesh.Begin(Shading::Picture, _picture);
  const float top = std::min(farEnd.y, end);
  // The band is split where the fade begins, since a single quad would spread the fade over its
  // whole length. From 0 to 12, with opaque length 6 and visible length 8, it gets quads 0 to 6
  // and 6 to 8; starting at 7, only 7 to 8.
  const float fadeStart = Clamp(LiveLaneView::OpaqueLength(), nearEnd.y, top);
  for (const auto& [from, to] : {std::pair(nearEnd.y, fadeStart), std::pair(fadeStart, top)}) {
    if (to > from) mesh.AddQuad(edge(from, 1), edge(from, -1), edge(to, -1), edge(to, 1));
  }
}

void NoteLine::Flicker() {
  if (_animationTime <= 0) return;
  _currentTime += Time::DeltaTime();
  if (_currentTime <= _animationTime) return;
  // Keeps the remainder: at 0.13 with an interval of 0.1, 0.03 counts towards the next jump.
  _currentTime -= _animationTime;
  _offset = Random::Value();
  _animationIndex = Random::Range(0, _animationNum);
}

void DoubleLine::LateUpdate() {
  const auto first = Target1.Lock();
  const auto second = Target2.Lock();
  if (!IsAlive(first) || !IsAlive(second)) {
    DestroyObject();
    return;
  }
  const Vector3 from = first->GetTransform()->LocalPosition();
  const Vector3 span = second->GetTransform()->LocalPosition() - from;
  const bool areShown = first->IsActiveSelf() && second->IsActiveSelf();
  // The farther end decides, so the bar stays hidden until both notes are in view.
  Fade(*_body, areShown ? LiveLaneView::VisibilityAt(std::max(from.y, from.y + span.y)) : 0);

  const float thickness = std::min(first->ScaleObject->LocalScale().y, second->ScaleObject->LocalScale().y);
  // Between (-2, 5) and (2, 5) the bar is centred on (0, 5), not turned, and stretched to length
  // 4.
  GetTransform()->SetLocalPosition(from + span / 2);
  GetTransform()->SetLocalEulerAngles({0, 0, std::atan2(span.y, span.x) * RadToDeg});
  GetTransform()->SetLocalScale({span.Magnitude(), thickness * LiveLaneView::ForeshorteningAt(from.y), 1});
}

void BarLine::SetLength(bool isSimpleMode) {
  // Scales the body, because `LateUpdate` overwrites the line's own scale.
  _body->GetTransform()->SetLocalScale({isSimpleMode ? SimpleModeBarLength : 1, 1, 1});
}

void BarLine::LateUpdate() {
  const SoflanTimeContainer& clock = *_clock;
  if (Time() < clock.Time()) {
    SetActive(false);
    return;
  }
  const Lane& lane = LiveConfig::Instance().Lanes()[LiveConfig::CenterLaneId];
  const float rate = RateOfTimeToGo(SoflanTime() - clock.SoflanTime());
  const Vector3 position = lane.Position.LerpUnclamped(rate);
  Fade(*_body, LiveLaneView::VisibilityAt(position.y));
  if (!_body->IsEnabled()) return;
  GetTransform()->SetLocalPosition(position);
  GetTransform()->SetLocalScale({1, lane.Scale.LerpUnclamped(rate).y * LiveLaneView::ForeshorteningAt(position.y), 1});
}

}  // namespace Game
