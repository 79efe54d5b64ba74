#pragma once

#include <optional>

#include "engine/model/model_animator.h"
#include "engine/model/model_asset.h"
#include "engine/reactive/subject.h"
#include "engine/render/renderer.h"

namespace Engine {

/// An animated 2D character in the world. It moves only while it is active, but can be told what to do before.
class CharacterModel : public Renderer {
  COMPONENT(CharacterModel, Renderer);

 public:
  /// Starts afresh, at rest.
  void SetModel(Ref<ModelAsset> model);

  /// Lists the motions and expressions. Throws without a model, as does `Animator`.
  const ModelRig& Rig() const { return _model->Rig(); }
  ModelAnimator& Animator();

  /// The name of each motion that plays to its end. A looping, stopped or replaced motion has none.
  Observable<std::string> OnMotionEnded() const { return _motionEnded; }

 protected:
  void LateUpdate() override;
  void FillMesh(Mesh& mesh) override;

 private:
  Ref<ModelAsset> _model;
  std::optional<ModelAnimator> _animator;
  Subject<std::string> _motionEnded;
};

}  // namespace Engine
