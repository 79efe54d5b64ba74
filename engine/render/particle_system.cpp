/*
 * Ties a ParticleEmitter to a component's life: enabling may start it, LateUpdate advances it by
 * the chosen clock, and FillMesh draws it with the same placement. Play, Stop and Clear reach the
 * emitters of the systems below directly. Changes to the particles show once the vertices are
 * marked dirty.
 */
#include "engine/render/particle_system.h"

#include "engine/async/time.h"

namespace Engine {

REGISTER(ParticleSystem, Duration, Delay, Loop, Prewarm, Rate, Burst, MaxCount, Area, Radius, WorldSpace, Lifetime,
         Direction, Speed, StartSize, StartRotation, Spin, Gravity, Drag, Shape, Sprite, Stretch, AlignToMotion,
         StartColor, OtherColor, EndColor, SizeOverLife, AlphaOverLife, _playOnEnable, _unscaledTime, Play, Stop, Emit);

void ParticleSystem::Play() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
    if (!system->IsEmitting()) system->_emitter.Start(system->PixelsToWorld());
  }
}

void ParticleSystem::Stop() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->_emitter.StopEmitting();
}

void ParticleSystem::Clear() {
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
    system->_emitter.Clear();
    system->SetVerticesDirty();
  }
}

void ParticleSystem::Emit(int count) { _emitter.Emit(count, PixelsToWorld()); }

bool ParticleSystem::IsAlive() const {
  const auto isAlive = [](const Ref<ParticleSystem>& system) {
    return system->IsEmitting() || system->ParticleCount() > 0;
  };
  return IsEmitting() || ParticleCount() > 0 || GetComponentsInChildren<ParticleSystem>().Any(isAlive);
}

void ParticleSystem::OnEnable() {
  Base::OnEnable();
  SetVerticesDirty();
  // Starts this emitter alone, unlike Play, since the systems below have a flag of their own.
  if (_playOnEnable) _emitter.Start(PixelsToWorld());
}

void ParticleSystem::OnDisable() {
  _emitter.StopEmitting();
  _emitter.Clear();
}

void ParticleSystem::LateUpdate() {
  // Tested before advancing, so the step in which the last particle dies still marks the vertices
  // dirty and its picture goes away. After that an idle system does no work.
  if (!IsEmitting() && ParticleCount() == 0) return;
  _emitter.Advance(Time::DeltaTime(_unscaledTime ? Clock::Unscaled : Clock::Scaled), PixelsToWorld());
  SetVerticesDirty();
}

void ParticleSystem::OnFieldsChanged() {
  Base::OnFieldsChanged();
  _emitter.PrepareStamp();
}

void ParticleSystem::FillMesh(Mesh& mesh) { _emitter.Draw(mesh, PixelsToWorld(), _color); }

}  // namespace Engine
