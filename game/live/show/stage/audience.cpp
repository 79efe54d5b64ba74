/*
 * Moves and colours one group of the crowd, and draws penlights as a mesh. Audience blends between
 * clips and is pulled towards the beat by repeated calls of SetAnimationTime, while its stick
 * colours fade and its light colours change at once. Penlights builds each stick upright around
 * its hand and then turns it.
 */
#include "game/live/show/stage/audience.h"

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"

namespace Game {
namespace {

constexpr float CrossFadeSeconds = 0.1f;
constexpr float ColorFadeSeconds = 0.5f;
constexpr float PhasePull = 0.2f;

constexpr Rect StickArea{-4, 0, 8, 46};
constexpr float GlowReach = 9;
/// No two people hold their sticks quite alike.
constexpr float StickSpreadDegrees = 9;

void FadeTo(const Ref<Renderer>& renderer, Color color) {
  // An earlier fade that still ran would go on writing its own colour to the same renderer.
  Tween::KillAll(renderer);
  Tween::Tint(renderer, color, ColorFadeSeconds).SetEase(Ease::Linear);
}

}  // namespace

REGISTER(Audience, _mainColorRenderer, _subColorRenderer, _lightRenderer1, _lightRenderer2, _animation);
REGISTER(Penlights, _hands, _swing);

void Audience::Start() {
  // Random speeds keep the groups from moving in unison when nothing sets their time.
  for (const auto& state : _animation->States()) state->Speed = Random::Range(0.2f, 0.5f);
}

void Audience::SetAnimation(int index) { _animation->CrossFade(_animation->States()[index]->Name(), CrossFadeSeconds); }

void Audience::SetAnimation(std::string_view name, float speed) {
  const auto state = _animation->FindState(name);
  if (!state) return;
  state->Speed = speed;
  _animation->CrossFade(name, CrossFadeSeconds);
}

float Audience::ApproachPhase(float phase, float target) {
  // Drops whole turns so that the phase is within half a turn of the target. From 0.9 to 0.1 it
  // becomes -0.1, and the result is -0.06, which is 0.94 on the loop: forwards over the seam, not
  // back through 0.5.
  const float nearest = phase - std::nearbyint(phase - target);
  return nearest + (target - nearest) * PhasePull;
}

void Audience::SetAnimationTime(float time) {
  // All the clips are moved, so both sides of a cross-fade keep the same phase.
  for (const auto& state : _animation->States()) state->SetNormalizedTime(ApproachPhase(state->NormalizedTime(), time));
}

void Audience::SetColor(Color main, Color sub) {
  FadeTo(_mainColorRenderer, main);
  FadeTo(_subColorRenderer, sub);
}

void Audience::SetLightColors(Color first, Color second) {
  _lightRenderer1->SetTint(first);
  _lightRenderer2->SetTint(second);
}

void Penlights::FillMesh(Mesh& mesh) {
  const ShapeStyle glow{
      .Color = ToColor32(_color.WithAlpha(_color.a * 0.45f)), .Radii = Vector4::One * 16, .Softness = 2 * GlowReach};
  const ShapeStyle core{.Color = ToColor32(Lerp(_color, Color::White.WithAlpha(_color.a), 0.3f)),
                        .Radii = Vector4::One * 4};
  for (const Vector2 hand : _hands) {
    // Marks where this stick's vertices begin, so that the turn below leaves the earlier sticks
    // alone.
    const size_t first = mesh.Vertices.size();
    // The glow goes in before the core, which is to lie over it.
    mesh.AddShape(StickArea.Expanded(GlowReach), glow);
    mesh.AddShape(StickArea, core);

    // The offset depends only on the hand's place, so a stick keeps its own lean from frame to
    // frame, at most 9 degrees either way.
    const float angle = (_swing + StickSpreadDegrees * std::sin(hand.x)) * DegToRad;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    for (Vertex& vertex : std::span(mesh.Vertices).subspan(first)) {
      const Vector3 point = vertex.Position;
      // Turns about the origin, the stick's lower end, and then moves it to the hand. At 90
      // degrees the top (0, 46) lands 46 pixels to the left of the hand.
      vertex.Position = {hand.x + point.x * cosine - point.y * sine, hand.y + point.x * sine + point.y * cosine, 0};
    }
  }
}

}  // namespace Game
