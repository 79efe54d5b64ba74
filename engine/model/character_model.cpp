/*
 * Steps the animator once per late update and builds the mesh from the values it leaves, creating
 * the animator on first use.
 */
#include "engine/model/character_model.h"

#include "engine/async/time.h"
#include "engine/model/model_mesh.h"

namespace Engine {

REGISTER(CharacterModel, _model);

void CharacterModel::SetModel(Ref<ModelAsset> model) {
  // The animator refers to the rig inside the model, so it goes before that model is released.
  _animator.reset();
  _model = std::move(model);
  SetVerticesDirty();
}

ModelAnimator& CharacterModel::Animator() { return _animator ? *_animator : _animator.emplace(Rig()); }

void CharacterModel::LateUpdate() {
  if (!_model) return;
  const ModelMotion* ended = Animator().Advance(Time::DeltaTime());
  SetVerticesDirty();
  // A copy, because a listener may replace the model.
  if (ended) _motionEnded.OnNext(std::string(ended->Name));
}

void CharacterModel::FillMesh(Mesh& mesh) {
  if (_model) AddModelMesh(mesh, *_model, Animator().Values(), GetColor());
}

}  // namespace Engine
