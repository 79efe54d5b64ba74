/*
 * Turns slider values into bus settings for the playing song. `CreateEffect` picks a class by bus
 * name; `OnStart` then routes the player and `OnUpdate` follows the slider or the beat. The
 * rhythmic effects build on each other: `TransEffect` measures the step, `EchoEffect` uses it as a
 * delay, and `RollEffect` also switches its bus effect on.
 */
#include "game/live/sound/sound_effect.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_player.h"
#include "engine/core/numbers.h"
#include "game/live/sound/sound_manager_base.h"

namespace Game {

REGISTER(SoundManagerConfig, SoundEffects);

float SoundEffectConfig::Parameter::Lerp(float amount) const {
  // The exponential form multiplies by equal factors for equal moves: from 100 to 10000, the
  // middle is 1000 and not 5050. `Min` must not be 0 there.
  return IsExponential ? Min * std::pow(Max / Min, amount) : LerpUnclamped(Min, Max, amount);
}

void SoundEffectConfig::Parameter::Apply(std::string_view bus, float value) const {
  Audio::SetBusEffectParameter(bus, EffectName, Index, value);
}

Ref<SoundEffect> SoundEffectConfig::CreateEffect(const SoundManagerBase& soundManager) const {
  if (BusName == "TRANS") return New<TransEffect>(*this, soundManager);
  if (BusName == "ROLL") return New<RollEffect>(*this, soundManager);
  if (BusName == "ECHO") return New<EchoEffect>(*this, soundManager);
  return New<SoundEffect>(*this, soundManager);
}

void SoundEffect::OnStart(AudioPlayer& player, float) {
  // The reset has to come before the routing, or it could undo it.
  player.ResetParameters();
  RouteThroughBus(player);
}

void SoundEffect::OnUpdate(AudioPlayer&, float amount) {
  for (const auto& parameter : _config.Parameters) ApplyParameter(parameter, parameter.Lerp(amount));
}

void SoundEffect::RouteThroughBus(AudioPlayer& player) const {
  player.SetBusSendLevel(Audio::MasterBus, 0);
  player.SetBusSendLevel(_config.BusName, 1);
}

void SoundEffect::ApplyParameter(const SoundEffectConfig::Parameter& parameter, float value) const {
  parameter.Apply(parameter.BusName.empty() ? _config.BusName : parameter.BusName, value);
}

void TransEffect::OnStart(AudioPlayer& player, float amount) {
  player.ResetParameters();
  // The step count is fixed at the start and ignores later slider moves. Eight steps in a measure
  // of 2 seconds last 0.25 seconds each.
  _interval = _config.Parameters[0].Lerp(amount);
  _intervalTime = _soundManager.MeasureLength() / _interval;
  _startPosition = _soundManager.MeasureIndexAndPosition();
}

void TransEffect::OnUpdate(AudioPlayer& player, float) {
  // Even steps sound and odd ones are silent. With eight steps, 0.2 of a measure after the start
  // gives 1.6, so step 1, which is silent.
  const int step = FloorToInt((_soundManager.MeasureIndexAndPosition() - _startPosition) * _interval);
  player.SetBusSendLevel(Audio::MasterBus, step % 2 == 0 ? 1 : 0);
}

void EchoEffect::OnStart(AudioPlayer& player, float amount) {
  // This call resets the player and sets `_intervalTime`, so it must come before the two lines
  // below.
  TransEffect::OnStart(player, amount);
  RouteThroughBus(player);
  ApplyParameter(_config.Parameters[0], _intervalTime * 1000);
}

void RollEffect::OnStart(AudioPlayer& player, float amount) {
  EchoEffect::OnStart(player, amount);
  Audio::SetBusEffectBypass(_config.BusName, _config.Parameters[0].EffectName, false);
}

}  // namespace Game
