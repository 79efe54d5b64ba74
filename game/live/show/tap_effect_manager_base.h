#pragma once

#include <optional>
#include "engine/core/map.h"
#include "game/app/display/ring_buffer.h"
#include "game/live/show/tap_effect.h"
#include "shared/logic/evaluation.h"

namespace Game {

/// Loads a set of tap effects and plays them from pools.
class TapEffectManagerBase : public Component {
  COMPONENT(TapEffectManagerBase, Component);

 public:
  /// Without a number, the set that the player has chosen. `preload` fills the pools, so that play creates nothing.
  Task<> InitializeAsync(std::optional<int> effectType, bool preload);
  void PlayPerfect(NoteType type, Vector3 position) { PlayJudgement(type, Evaluation::Perfect, position); }
  /// Destroys every effect.
  void Clear();

 protected:
  /// Null for a type without effects.
  const TapEffectConfig::Data* DataOf(NoteType type) const { return _dataDic.GetValueOrDefault(type); }
  void PlayJudgement(NoteType type, Evaluation evaluation, Vector3 position);
  Ref<TapEffect> PlayEffect(const Ref<TapEffect>& original, Vector3 position);

  Ref<TapEffectConfig> _config;

 private:
  /// An instance that is switched off: a spare one, or else the oldest.
  Ref<TapEffect> GetEffect(const Ref<TapEffect>& original);
  RingBuffer<TapEffect>& PoolOf(const Ref<TapEffect>& original);

  /// The asset, which keeps `_config` alive.
  Ref<GameObject> _set;
  Map<NoteType, const TapEffectConfig::Data*> _dataDic;
  Map<Ref<TapEffect>, RingBuffer<TapEffect>> _buffers;
};

}  // namespace Game
