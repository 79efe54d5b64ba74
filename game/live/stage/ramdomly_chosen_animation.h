#pragma once

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "game/prelude.h"

namespace Game {

/// Plays one of several animations of a stage layout, each on an object of its own, and when it has ended another one
/// chosen at random, for ever. The same one may come twice in a row. Each animation should play when its object is
/// shown (a clip with `auto`). Switched off, it hides them all and chooses afresh when switched on again.
class RamdomlyChosenAnimation : public Component {
  COMPONENT(RamdomlyChosenAnimation, Component);

 public:
  const Array<Ref<Animation>>& Animations() const { return _randomlyChosenAnimations; }
  /// The one playing or last played; none before the object has started.
  const Ref<Animation>& ActiveAnimation() const { return _activeAnimation; }

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  Ref<Animation> FirstShown() const;
  void ChooseNext();

  Array<Ref<Animation>> _randomlyChosenAnimations;
  Ref<Animation> _activeAnimation;
  /// Its own, drawn from the game's source when it starts, so that its choices leave the rest of the game's chance
  /// as it was and a seeded run repeats them.
  RandomSource _random{0};
};

}  // namespace Game
