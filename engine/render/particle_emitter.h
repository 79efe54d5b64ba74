#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/enum.h"
#include "engine/core/random.h"
#include "engine/math/matrix.h"
#include "engine/render/mesh.h"

namespace Engine {

class Sprite;

ENUM(ParticleShape, int, Glow, Circle, Ring, Square, Star);

/// How particles are born, move and look. A Vector2 marked as a range is a least and a greatest value. Lengths are in
/// canvas pixels, 100 to a world unit; angles are degrees counter-clockwise from the right.
struct ParticleSettings {
  /// Seconds of emission, after `Delay`.
  float Duration = 1;
  float Delay = 0;
  bool Loop = false;
  /// Starts as if it had been running for a long time.
  bool Prewarm = false;
  /// Particles a second, and at the start of each round.
  float Rate = 0;
  int Burst = 0;
  int MaxCount = 1000;

  /// Particles are born anywhere in a box of this size, then moved `Radius` (a range) along their direction.
  Vector2 Area;
  Vector2 Radius;
  /// Particles stay where they are when the emitter moves on.
  bool WorldSpace = false;

  // Ranges.
  Vector2 Lifetime{1, 1};
  Vector2 Direction{0, 360};
  Vector2 Speed;
  Vector2 StartSize{32, 32};
  Vector2 StartRotation;
  Vector2 Spin;

  Vector2 Gravity;
  /// The rate at which speed decays, per second.
  float Drag = 0;

  ParticleShape Shape = ParticleShape::Glow;
  /// Replaces the shape.
  Ref<Engine::Sprite> Sprite;
  /// Length over width.
  float Stretch = 1;
  bool AlignToMotion = false;
  /// Each particle starts with a colour between these two, and changes towards `EndColor`.
  Color StartColor = Color::White;
  std::optional<Color> OtherColor;
  std::optional<Color> EndColor;
  /// Factors over a life from 0 to 1. Without keys, the size stays and the alpha fades out.
  AnimationCurve SizeOverLife;
  AnimationCurve AlphaOverLife;
};

/// Every emitter takes a seed from one sequence as it is made. This puts the sequence back where it stood when this was
/// made, once it ends: a survey that makes objects only to read them holds one, so that the effects that the game shows
/// after it fall as they would have without the survey.
class ParticleSeedsKept {
 public:
  ParticleSeedsKept();
  ~ParticleSeedsKept();
  ParticleSeedsKept(const ParticleSeedsKept&) = delete;
  ParticleSeedsKept& operator=(const ParticleSeedsKept&) = delete;

 private:
  RandomSource _kept;
};

/// The running state of one particle effect. `placement` takes the emitter's space to the one its particles live in.
class ParticleEmitter {
 public:
  explicit ParticleEmitter(const ParticleSettings& settings);

  void Start(const Matrix4& placement);
  void StopEmitting() { _isEmitting = false; }
  void SetMuted(bool isMuted) { _isMuted = isMuted; }
  void Clear() { _particles.clear(); }
  void Emit(int count, const Matrix4& placement);
  void Advance(float seconds, const Matrix4& placement);
  void Draw(Mesh& mesh, const Matrix4& placement, Color tint) const;
  /// Reads the picture that the stamp of these settings needs, so that drawing reads nothing.
  void PrepareStamp() const;

  bool IsEmitting() const { return _isEmitting; }
  int Count() const { return static_cast<int>(_particles.size()); }

 private:
  struct Particle {
    /// Where the emitter was at its birth.
    Vector3 Origin;
    Vector2 Position;
    Vector2 Velocity;
    Color StartColor;
    float Size;
    float Rotation;
    float Spin;
    float Lifetime;
    float Age = 0;
  };

  float Pick(Vector2 range) { return Lerp(range.x, range.y, _random.Value()); }
  void EmitFor(float seconds, const Matrix4& placement);
  static constexpr char StarPath[] = "engine/render/star.svg";

  void BuildStamp(Mesh& stamp) const;

  const ParticleSettings& _settings;
  /// Decoration must not use up the game's own sequence of chances.
  RandomSource _random;
  std::vector<Particle> _particles;
  bool _isEmitting = false;
  bool _isMuted = false;
  bool _hasBurst = false;
  float _time = 0;
  float _owed = 0;
};

}  // namespace Engine
