#pragma once

#include "game/live/notes/note.h"
#include "game/live/show/tap_effect_manager_base.h"

namespace Game {

/// The sparks of a live: for judgements, empty taps, flicks and holds.
class TapEffectManager : public TapEffectManagerBase, public IEvaluated {
  COMPONENT(TapEffectManager, TapEffectManagerBase);

 public:
  void OnEvaluated(const Ref<Note>& note, Evaluation evaluation) override;
  void PlayEmpty(const Lane& lane);
  void StartHold(const Ref<Note>& note);
  void StopHold(const Ref<Note>& note);
  /// Ends every hold.
  void Reset();

 private:
  /// The effect follows its note without being its child, since notes lie flat on the lane and effects stand upright.
  struct Hold {
    Ref<Note> Head;
    Ref<TapEffect> Effect;
  };

  void LateUpdate() override;
  GameObject& DiscGlowOf(const Note& note) const;

  /// Of the left and the right disc.
  Array<Ref<GameObject>> _holdAnimations;
  OptionalRef<Animation> _screenShakeAnimation;
  Array<Hold> _holds;
};

}  // namespace Game
