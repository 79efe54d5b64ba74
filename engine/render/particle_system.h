#pragma once

#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A particle effect, in the world or on a canvas. Its settings may be changed at any time. Playing, stopping and
/// asking whether it is alive include the particle systems below it. Being deactivated clears it.
class ParticleSystem : public PixelRenderer, public ParticleSettings {
  COMPONENT(ParticleSystem, PixelRenderer);

 public:
  /// Starts emitting from the top, unless it is emitting.
  void Play();
  /// Lets the particles live out their lives.
  void Stop();
  void Clear();
  /// Emits at once, from this system alone.
  void Emit(int count);
  /// Holds back the particles of `Rate` and `Burst` while the system runs on.
  void SetEmissionEnabled(bool isEnabled) { _emitter.SetMuted(!isEnabled); }

  bool IsEmitting() const { return _emitter.IsEmitting(); }
  bool IsAlive() const;
  int ParticleCount() const { return _emitter.Count(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void FillMesh(Mesh& mesh) override;
  /// A stamp that takes a picture has it read now, not at its first drawing.
  void OnFieldsChanged() override;

 private:
  bool _playOnEnable = true;
  bool _unscaledTime = false;
  ParticleEmitter _emitter{*this};
};

}  // namespace Engine
