#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class SoundEffect;
class SoundManagerBase;

/// One thing that the slider can do to the playing song.
struct SoundEffectConfig {
  /// A setting of a bus's effect that follows the slider.
  struct Parameter {
    /// `Min` at 0 and `Max` at 1.
    float Lerp(float amount) const;
    void Apply(std::string_view bus, float value) const;

    /// Empty for the effect's own bus.
    std::string BusName;
    std::string EffectName;
    int Index = 0;
    float Min = 0;
    float Max = 1;
    bool IsExponential = false;
    GROUP_FIELDS(Parameter, BusName, EffectName, Index, Min, Max, IsExponential);
  };

  /// The effect keeps time by `soundManager`, which has to outlive it.
  Ref<SoundEffect> CreateEffect(const SoundManagerBase& soundManager) const;

  std::string BusName;
  Array<Parameter> Parameters;
  GROUP_FIELDS(SoundEffectConfig, BusName, Parameters);
};

/// The effects, by the effect type that a chart names.
class SoundManagerConfig : public Component {
  COMPONENT(SoundManagerConfig, Component);

 public:
  Array<SoundEffectConfig> SoundEffects;
};

/// Sends the song through a bus whose settings follow the slider. `amount` is the note's effect parameter.
class SoundEffect : public RefCounted {
 public:
  SoundEffect(SoundEffectConfig config, const SoundManagerBase& soundManager)
      : _config(std::move(config)), _soundManager(soundManager) {}

  virtual void OnStart(AudioPlayer& player, float amount);
  virtual void OnUpdate(AudioPlayer& player, float amount);

 protected:
  void RouteThroughBus(AudioPlayer& player) const;
  void ApplyParameter(const SoundEffectConfig::Parameter& parameter, float value) const;

  const SoundEffectConfig _config;
  const SoundManagerBase& _soundManager;
};

/// Chops the song on and off in time. The first parameter is the number of steps in a measure.
class TransEffect : public SoundEffect {
 public:
  using SoundEffect::SoundEffect;

  void OnStart(AudioPlayer& player, float amount) override;
  void OnUpdate(AudioPlayer& player, float amount) override;

 protected:
  /// Seconds to a step.
  float _intervalTime = 0;

 private:
  float _interval = 0;
  float _startPosition = 0;
};

/// Echoes the song once a step.
class EchoEffect : public TransEffect {
 public:
  using TransEffect::TransEffect;

  void OnStart(AudioPlayer& player, float amount) override;
  void OnUpdate(AudioPlayer&, float) override {}
};

/// Repeats one step of the song.
class RollEffect : public EchoEffect {
 public:
  using EchoEffect::EchoEffect;

  void OnStart(AudioPlayer& player, float amount) override;
};

}  // namespace Game
