/*
 * Tints particle effects, warms them up and switches them off once spent. Update watches the one
 * particle system that Awake found, so that system's end decides when the whole effect goes.
 */
#include "game/live/show/tap_effect.h"

#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"

namespace Game {

REGISTER(TapEffect, _tinted);
REGISTER(SlideFlickEffect);
REGISTER(TapEffectConfig, DataList, EmptyEffects, SlideFlickEffects);

void TapEffect::Awake() { _particle = GetComponentInChildren<ParticleSystem>(true); }

void TapEffect::Update() {
  if (!_particle->IsAlive()) SetActive(false);
}

void TapEffect::SetColor(Color color) {
  for (const auto& part : _tinted) part->SetTint(color);
}

void TapEffect::WarmUp() {
  SetActive(true);
  // Emitting one particle and asking for the mesh forces the preparation now instead of at the
  // first tap.
  for (const auto& particles : GetComponentsInChildren<ParticleSystem>()) {
    particles->Emit(1);
    particles->SetVerticesDirty();
    particles->CurrentMesh();
  }
  SetActive(false);
}

// Direction 2 gives an x scale of -1, the mirror image; 0 and -2 keep the effect as drawn.
void SlideFlickEffect::Setup(int direction) { GetTransform()->SetLocalScale({direction > 0 ? -1.0f : 1.0f, 1, 1}); }

}  // namespace Game
