#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "pumice/prelude.h"

namespace Engine {
class CharacterModel;
}
namespace Pumice {
class VoicePlayer;
}

namespace Pumice::Addons::Live2D {

/// Opens the mouth of the model on its object as wide as a voice is loud.
class Live2DCharacterLipSyncInput : public Component {
  COMPONENT(Live2DCharacterLipSyncInput, Component);

 public:
  void Initialize(const Ref<Pumice::VoicePlayer>& player);

  /// The present loudness; the player's, unless it is replaced.
  std::function<float()> RmsGetter;
  float Gain = 6;
  /// In tenths of a second.
  float Smoothing = 0.35f;

 protected:
  void Update() override;

 private:
  Ref<CharacterModel> _target;
  float _lastRms = 0;
  float _velocityBuffer = 0;
};

}  // namespace Pumice::Addons::Live2D
