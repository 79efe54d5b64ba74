/*
 * Simulates particles and draws each one as a transformed copy of a small stamp mesh. Start resets
 * the clock and may run Advance ahead. Advance ages and moves the particles, drops the dead, then
 * lets EmitFor add new ones through Emit, while Draw only reads the result. The settings are held
 * by reference, so a change takes effect at the next call, and they must outlive the emitter.
 */
#include "engine/render/particle_emitter.h"

#include "engine/render/sprite.h"

namespace Engine {
namespace {

/// Every particle is a scaled copy of one shape of this size.
constexpr float StampSize = 32;
constexpr float PrewarmStep = 0.05f;
constexpr float LongestPrewarm = 30;

// Created on first use, so emitters made during static initialization find it ready. The fixed
// seed gives emitters made in the same order the same seeds in each run.
RandomSource& Seeds() {
  static RandomSource seeds(1);
  return seeds;
}

}  // namespace

ParticleSeedsKept::ParticleSeedsKept() : _kept(Seeds()) {}

ParticleSeedsKept::~ParticleSeedsKept() { Seeds() = _kept; }

ParticleEmitter::ParticleEmitter(const ParticleSettings& settings) : _settings(settings), _random(Seeds().NextBits()) {}

void ParticleEmitter::Start(const Matrix4& placement) {
  _isEmitting = true;
  _hasBurst = false;
  // A negative clock counts down the delay: with a Delay of 2, EmitFor adds nothing until two
  // seconds have been advanced.
  _time = -_settings.Delay;
  _owed = 0;
  if (!_settings.Prewarm) return;
  // Running for one greatest lifetime is enough, as anything born earlier would be dead by now. A
  // lifetime of up to 2 seconds takes about 40 steps.
  for (float time = 0; time < std::min(_settings.Lifetime.y, LongestPrewarm); time += PrewarmStep) {
    Advance(PrewarmStep, placement);
  }
}

void ParticleEmitter::Emit(int count, const Matrix4& placement) {
  // Only the room left is filled: with 990 alive and a MaxCount of 1000, a request for 50 adds 10.
  // A count of zero or less adds none.
  for (count = std::min(count, _settings.MaxCount - Count()); count > 0; --count) {
    const float angle = Pick(_settings.Direction) * DegToRad;
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    const Vector2 inArea = Vector2{_random.Value(), _random.Value()} - Vector2::Half;
    // Braces evaluate their members in order, so reordering the draws changes how an effect looks
    // for a given seed. The least lifetime keeps Draw from dividing by zero.
    _particles.push_back({
        .Origin = placement.Translation(),
        .Position = inArea * _settings.Area + direction * Pick(_settings.Radius),
        .Velocity = direction * Pick(_settings.Speed),
        .StartColor = Lerp(_settings.StartColor, _settings.OtherColor.value_or(_settings.StartColor), _random.Value()),
        .Size = Pick(_settings.StartSize),
        .Rotation = Pick(_settings.StartRotation),
        .Spin = Pick(_settings.Spin),
        .Lifetime = std::max(Pick(_settings.Lifetime), 1e-3f),
    });
  }
}

void ParticleEmitter::Advance(float seconds, const Matrix4& placement) {
  // Exponential decay does not depend on the frame rate: two steps of half a second slow a
  // particle as much as one of a second.
  const float damping = std::exp(-_settings.Drag * seconds);
  for (Particle& particle : _particles) {
    particle.Age += seconds;
    particle.Velocity = (particle.Velocity + _settings.Gravity * seconds) * damping;
    particle.Position += particle.Velocity * seconds;
    particle.Rotation += particle.Spin * seconds;
  }
  // Erasing before emitting frees room under MaxCount, and keeps Age below Lifetime for whatever
  // Draw sees.
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
  if (_isEmitting) EmitFor(seconds, placement);
}

void ParticleEmitter::EmitFor(float seconds, const Matrix4& placement) {
  _time += seconds;
  if (_time < 0) return;
  // Fractions carry over: at 30 a second and 60 frames, every second frame owes one. In the step
  // that ends the delay, only the time after it counts. The cap keeps a long frame from owing more
  // than could live.
  _owed = std::min(_owed + _settings.Rate * std::min(seconds, _time), static_cast<float>(_settings.MaxCount));
  const int due = static_cast<int>(std::max(_owed, 0.0f));
  _owed -= static_cast<float>(due);
  // The burst and the owed particles are spent even while muted, so unmuting in mid-round releases
  // no backlog.
  const int burst = std::exchange(_hasBurst, true) ? 0 : _settings.Burst;
  if (!_isMuted) Emit(due + burst, placement);

  if (_time < _settings.Duration) return;
  // Subtracting keeps the overrun, so rounds do not drift: 1.02 with a Duration of 1 leaves 0.02.
  _time -= _settings.Duration;
  _hasBurst = false;
  _isEmitting = _settings.Loop;
}

void ParticleEmitter::PrepareStamp() const {
  if (!_settings.Sprite && _settings.Shape == ParticleShape::Star) Sprite::Load(StarPath);
}

void ParticleEmitter::BuildStamp(Mesh& stamp) const {
  const auto square = [](float share) { return Rect::FromCenter({}, Vector2::One * StampSize * share); };
  const Vector4 round = Vector4::One * StampSize;
  if (const auto& sprite = _settings.Sprite) {
    stamp.Begin(Shading::Picture, sprite->Texture);
    // Scaled to the stamp's height with its proportions kept: a sprite of 64 by 16 becomes 128 by
    // 32.
    stamp.AddQuad(Rect::FromCenter({}, sprite->Size() * (StampSize / sprite->Size().y)), White32, sprite->Uv());
    return;
  }
  switch (_settings.Shape) {
    // The fade is centred on the edge, so the glow ends where the other shapes do: a radius of 8.8
    // plus half the softness, 7.2, makes 16, half of StampSize.
    case ParticleShape::Glow: return stamp.AddShape(square(0.55f), {.Radii = round, .Softness = StampSize * 0.45f});
    case ParticleShape::Circle: return stamp.AddShape(square(1), {.Radii = round});
    case ParticleShape::Square: return stamp.AddShape(square(1), {});
    case ParticleShape::Ring:
      return stamp.AddShape(
          square(1), {.Color = {0, 0, 0, 0}, .Radii = round, .OutlineWidth = StampSize / 20, .OutlineColor = White32});
    case ParticleShape::Star:
      stamp.Begin(Shading::Picture, Sprite::Load(StarPath)->Texture);
      stamp.AddQuad(square(1));
  }
}

void ParticleEmitter::Draw(Mesh& mesh, const Matrix4& placement, Color tint) const {
  if (_particles.empty()) return;
  // Shared by all emitters to reuse its memory. It must be empty on entry, which the Clear at the
  // end ensures, and two draws must not overlap.
  static Mesh stamp;
  BuildStamp(stamp);
  mesh.Begin(stamp.Sections()[0].Shading, stamp.Sections()[0].Texture);

  // Takes a birth place back into the emitter's present space, which cancels the emitter's
  // movement since then.
  const Matrix4 toEmitter = _settings.WorldSpace ? placement.Inverse() : Matrix4::Identity;
  for (const Particle& particle : _particles) {
    const float life = particle.Age / particle.Lifetime;
    const float growth = _settings.SizeOverLife.IsEmpty() ? 1 : _settings.SizeOverLife.Evaluate(life);
    Color color = tint * Lerp(particle.StartColor, _settings.EndColor.value_or(particle.StartColor), life);
    color.a *= _settings.AlphaOverLife.IsEmpty() ? 1 - life * life : _settings.AlphaOverLife.Evaluate(life);

    const float heading = _settings.AlignToMotion ? std::atan2(particle.Velocity.y, particle.Velocity.x) : 0;
    const float angle = particle.Rotation * DegToRad + heading;
    // The stamp's x axis after turning, scaled so that StampSize becomes the particle's size: a
    // size of 64 doubles it. Stretch applies to this axis alone, which is the direction of motion
    // under AlignToMotion when Rotation is 0.
    const Vector2 along = Vector2{std::cos(angle), std::sin(angle)} * (particle.Size * growth / StampSize);
    const Vector2 across{-along.y, along.x};
    const Vector2 center =
        particle.Position + (_settings.WorldSpace ? toEmitter.MultiplyPoint(particle.Origin).XY() : Vector2::Zero);

    // Indices go first, because the vertex count before this copy is their offset: with 40
    // vertices present, index 2 becomes 42.
    for (const uint32_t index : stamp.Indices)
      mesh.Indices.push_back(static_cast<uint32_t>(mesh.Vertices.size()) + index);
    // Copied, so the stamp stays as it was for the next particle. Uv1 and Parameters stay in stamp
    // units; the shader measures a pixel in the same units, which keeps edges sharp at any size.
    for (Vertex vertex : stamp.Vertices) {
      vertex.Position =
          ToVector3(center + along * (vertex.Position.x * _settings.Stretch) + across * vertex.Position.y);
      vertex.Color = ToColor32(color * vertex.Color);
      vertex.OutlineColor = ToColor32(color * vertex.OutlineColor);
      mesh.AddVertex(vertex);
    }
  }
  stamp.Clear();
}

}  // namespace Engine
