/*
 * Each frame turns the loudness from RmsGetter into a mouth opening for the CharacterModel on the
 * same object; until Initialize has found that model, Update does nothing.
 */
#include "pumice/live2d/live2d_character_lip_sync_input.h"

#include "engine/async/time.h"
#include "engine/model/character_model.h"
#include "pumice/sound/single_acb_player.h"

namespace Pumice::Addons::Live2D {

REGISTER(Live2DCharacterLipSyncInput, Gain, Smoothing);

void Live2DCharacterLipSyncInput::Initialize(const Ref<Pumice::VoicePlayer>& player) {
  _target = GetComponent<CharacterModel>();
  RmsGetter = [player] { return player->GetRms(); };
}

void Live2DCharacterLipSyncInput::Update() {
  if (!_target || !RmsGetter) return;
  // With a Gain of 6 a loudness of 0.1 aims at 0.6, and anything above about 0.17 is held at 1.
  // The default Smoothing of 0.35 becomes 0.035 seconds.
  _lastRms = SmoothDamp(_lastRms, Clamp01(RmsGetter() * Gain), _velocityBuffer, Smoothing * 0.1f, Time::DeltaTime());
  _target->Animator().SetMouthOpening(_lastRms);
}

}  // namespace Pumice::Addons::Live2D
